/*
 * Init reads the current count from the player manager, then subscribes to its change event to
 * keep the text up to date. The services manager and the player manager must exist by the time
 * Init runs.
 */
#include "game/Components/ResourcesAmountComponent.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/content/Fields.h"
#include "game/Manager/PlayerManager.h"
#include "game/Manager/ServicesManager.h"

SWARM_COMPONENT(ResourcesAmountComponent);

void ResourcesAmountComponent::Visit(eng::Fields& f) {
    f.Field("resourceID", resourceID);
    f.Field("amountTextComponent", amountTextComponent);
    // Bound to the end of start-up in the scene until the interface manager calls it.
    f.Method("Init", [this] { Init(); });
}

void ResourcesAmountComponent::Init() {
    player = ServicesManager::Instance->Get<PlayerManager>();
    // Shown once by hand, because the event only reports later changes.
    Show(player->GetResourceCount(resourceID));
    player->onResourcesChanged.AddListener([this](const std::string& id, int amount) { OnResourcesChanged(id, amount); },
                                           this);
}

void ResourcesAmountComponent::OnResourcesChanged(const std::string& id, int amount) {
    // The event carries the id of the changed resource, so changes to others are ignored here.
    if (id == resourceID) Show(amount);
}

void ResourcesAmountComponent::Show(int amount) {
    if (eng::Text* text = amountTextComponent.Get()) text->SetText(std::to_string(amount));
}
