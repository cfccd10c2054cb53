// A button that offers a reward for watching an ad. A press asks the ads service for a rewarded
// ad; when the reward is earned the button can add a profile resource itself, raises onSuccess
// for its owner and hides (alpha 0, not interactive) until its owner shows it again.
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace eng {
class Button;
class CanvasGroup;
class Text;
}  // namespace eng
class MonetizationManager;
class PlayerManager;

class RewardedAdsButton : public eng::Component {
public:
    eng::Event<> onSuccess;
    eng::Event<> onFail;
    eng::Event<> onClose;

    void Visit(eng::Fields& f) override;
    void OnStart() override;

    void Init();
    void OnRewardButton();
    void OnSuccess();
    void OnFail() { onFail.Invoke(); }
    void OnClose() { onClose.Invoke(); }
    void SetText(const std::string& text);
    void SetActive(bool value);

    bool IsShown() const { return shown; }
    bool IsReady() const { return monetizationManager != nullptr; }

private:
    eng::Ref<eng::Button> buttonComponent;
    eng::Ref<eng::Text> amountTextComponent;
    eng::Ref<eng::CanvasGroup> canvasGroupComponent;
    bool isResource = false;
    std::string resourceID;
    int amount = 0;
    MonetizationManager* monetizationManager = nullptr;
    PlayerManager* playerManager = nullptr;
    bool shown = true;
};
