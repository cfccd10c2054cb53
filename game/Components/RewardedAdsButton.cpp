/*
 * Waits for the game's onInit, then Init fetches the managers and hooks up the click. A press
 * requests an ad with three callbacks, one each for reward, close and failure, which end in the
 * matching events. Only the reward path pays out and hides the button.
 */
#include "game/Components/RewardedAdsButton.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/content/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/Manager/GameManager.h"
#include "game/Manager/MonetizationManager.h"
#include "game/Manager/PlayerManager.h"
#include "game/Manager/ServicesManager.h"

SWARM_COMPONENT(RewardedAdsButton);

void RewardedAdsButton::Visit(eng::Fields& f) {
    f.Field("buttonComponent", buttonComponent);
    f.Field("amountTextComponent", amountTextComponent);
    f.Field("canvasGroupComponent", canvasGroupComponent);
    f.Field("isResource", isResource);
    f.Field("resourceID", resourceID);
    f.Field("amount", amount);
    f.Field("onSuccess", onSuccess);
    f.Field("onFail", onFail);
    f.Field("onClose", onClose);
}

void RewardedAdsButton::OnStart() {
    // In a scene without the services manager the button stays unbound.
    if (!ServicesManager::Instance) return;
    GameManager* game = ServicesManager::Instance->Get<GameManager>();
    // The button does nothing until start-up has finished.
    game->onInit.AddListener([this] { Init(); }, this);
}

void RewardedAdsButton::Init() {
    // Only a resource button needs the player manager and writes its own label, such as "+50" for
    // an amount of 50; otherwise the reward is left to onSuccess listeners.
    if (isResource) {
        playerManager = ServicesManager::Instance->Get<PlayerManager>();
        SetText("+" + std::to_string(amount));
    }
    monetizationManager = ServicesManager::Instance->Get<MonetizationManager>();
    if (eng::Button* b = buttonComponent.Get()) b->onClick.AddListener([this] { OnRewardButton(); }, this);
}

void RewardedAdsButton::OnRewardButton() {
    // Still null until Init has run, so an earlier call does nothing.
    if (!monetizationManager) return;
    eng::Ref<RewardedAdsButton> self = this;
    // The ad may end after the button is gone (a restart): its callbacks check first.
    monetizationManager->ShowRewarded([self] { if (self) self->OnSuccess(); },
                                      [self] { if (self) self->OnClose(); },
                                      [self] { if (self) self->OnFail(); });
}

void RewardedAdsButton::OnSuccess() {
    // Added before the event, so onSuccess listeners run with the resource already credited.
    if (isResource && playerManager) playerManager->AddResources(resourceID, amount);
    onSuccess.Invoke();
    // Hiding comes last, so a listener that shows the button during onSuccess is overridden.
    SetActive(false);
}

void RewardedAdsButton::SetText(const std::string& text) {
    if (eng::Text* t = amountTextComponent.Get()) t->SetText(text);
}

// The object itself stays active; only its canvas group changes. The flag is kept even when there
// is no group.
void RewardedAdsButton::SetActive(bool value) {
    shown = value;
    if (eng::CanvasGroup* g = canvasGroupComponent.Get()) {
        g->SetAlpha(value ? 1.0f : 0.0f);
        g->SetInteractable(value);
        g->SetBlocksRaycasts(value);
    }
}
