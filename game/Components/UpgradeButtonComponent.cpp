/*
 * Works in two steps: Init ties the button to a currency and subscribes to clicks and resource
 * changes, then UpdateButton stores a price and maximum flag and redraws. After that, a change in
 * the currency repeats the interactable test against the stored price, with no call from the
 * owner.
 */
#include "game/Components/UpgradeButtonComponent.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/content/Fields.h"
#include "game/Manager/PlayerManager.h"
#include "game/Manager/ServicesManager.h"

SWARM_COMPONENT(UpgradeButtonComponent);

void UpgradeButtonComponent::Visit(eng::Fields& f) {
    f.Field("priceText", priceText);
    f.Field("upgradeButton", upgradeButton);
    f.Field("pricePanel", pricePanel);
    f.Field("maxPanel", maxPanel);
    f.Field("onClick", onClick);
}

void UpgradeButtonComponent::Init(const std::string& currency) {
    currencyID = currency;
    player = ServicesManager::Instance->Get<PlayerManager>();
    if (eng::Button* button = upgradeButton.Get()) button->onClick.AddListener([this] { OnClick(); }, this);
    player->onResourcesChanged.AddListener(
        [this](const std::string& key, int count) { OnResourcesChanged(key, count); }, this);
}

void UpgradeButtonComponent::UpdateButton(bool max, int newPrice) {
    isMax = max;
    price = newPrice;
    // Reads isMax and price from the fields, so both must be stored first.
    UpdateInteractable();
    if (eng::Text* text = priceText.Get()) text->SetText(std::to_string(price));
    if (eng::GameObject* panel = pricePanel.Get()) panel->SetActive(!isMax);
    if (eng::GameObject* panel = maxPanel.Get()) panel->SetActive(isMax);
}

void UpgradeButtonComponent::UpdateInteractable() {
    // Without a player the count is 0, so a positive price leaves the button off.
    int count = player ? player->GetResourceCount(currencyID) : 0;
    if (eng::Button* button = upgradeButton.Get()) button->SetInteractable(count >= price && !isMax);
}

void UpgradeButtonComponent::OnResourcesChanged(const std::string& key, int count) {
    if (key == currencyID) UpdateInteractable();
}

void UpgradeButtonComponent::OnClick() { onClick.Invoke(); }
