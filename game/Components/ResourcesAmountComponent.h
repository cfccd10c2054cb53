// A counter text showing the profile's count of one resource, following its changes.
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

class PlayerManager;

class ResourcesAmountComponent : public eng::Component {
public:
    void Visit(eng::Fields& f) override;

    // Called by the interface manager's Init for each counter it holds.
    void Init();
    void OnResourcesChanged(const std::string& id, int amount);

private:
    void Show(int amount);

    std::string resourceID;
    eng::Ref<eng::Text> amountTextComponent;
    PlayerManager* player = nullptr;
};
