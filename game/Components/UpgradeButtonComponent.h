// A price button paid in one profile resource: it shows the price (or the maximum panel once the
// purchase is at its top) and is clickable only while the player holds at least the price and
// the purchase is not at its maximum. It buys nothing itself: its onClick listeners pay and act.
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class PlayerManager;

class UpgradeButtonComponent : public eng::Component {
public:
    eng::Event<> onClick;

    void Visit(eng::Fields& f) override;

    void Init(const std::string& currencyID);
    void UpdateButton(bool isMax, int price);
    void UpdateInteractable();
    void OnResourcesChanged(const std::string& key, int count);
    void OnClick();

    bool IsMax() const { return isMax; }
    int Price() const { return price; }

private:
    eng::Ref<eng::Text> priceText;
    eng::Ref<eng::Button> upgradeButton;
    eng::Ref<eng::GameObject> pricePanel;
    eng::Ref<eng::GameObject> maxPanel;
    std::string currencyID;
    bool isMax = false;
    int price = 0;
    PlayerManager* player = nullptr;
};
