/*
 * Init binds one catalogue entry to the button and subscribes to clicks and to the player's
 * resource changes. The gold count is not stored here: each refresh asks the player manager again
 * and compares the answer with the entry's price. A click takes the gold first, creates the hero
 * second and sends it out through onPurchase, whose listener places it. Init has to come before a
 * click, because it fetches the manager that the click uses.
 */
#include "game/Tower/TowerBuyButton.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/content/Fields.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Manager/AudioManager.h"
#include "game/Manager/PlayerManager.h"
#include "game/Manager/ServicesManager.h"

SWARM_COMPONENT(TowerBuyButton);

void TowerBuyButton::Visit(eng::Fields& f) {
    f.Field("priceText", priceText);
    f.Field("iconSlot", iconSlot);
    f.Field("buyButton", buyButton);
    f.Field("priceImage", priceImage);
}

// The entry is kept as a bare pointer and read again at refreshes and purchases, so it must
// outlive the button.
void TowerBuyButton::Init(const CharacterManager::LevelCharacter* entry) {
    character = entry;
    if (eng::Text* t = priceText.Get()) t->SetText(std::to_string(character->Price));
    if (character->UIPrefab && iconSlot) {
        if (eng::GameObject* icon = eng::SceneLoader::Instantiate(*character->UIPrefab, &iconSlot->GetGameObject()))
            icon->GetTransform().SetLocalPosition(eng::Vec3(0, 0, 0));
    }
    if (eng::Button* b = buyButton.Get()) b->onClick.AddListener([this] { OnBuyButton(); }, this);
    playerManager = ServicesManager::Instance->Get<PlayerManager>();
    playerManager->onResourcesChanged.AddListener([this](const std::string& key, int) {
        if (key == "gold") UpdateInteractable();
    }, this);
    UpdateInteractable();
}

void TowerBuyButton::UpdateInteractable() {
    if (!character || !playerManager) return;
    // Exact gold is enough: at price 50, a count of 50 enables the button and 49 greys the price
    // image.
    bool affordable = playerManager->GetResourceCount("gold") >= character->Price;
    if (eng::Button* b = buyButton.Get()) b->SetInteractable(affordable);
    if (eng::Image* i = priceImage.Get())
        i->SetColor(affordable ? eng::Color{1, 1, 1, 1} : eng::Color{0.4f, 0.4f, 0.4f, 1});
}

void TowerBuyButton::OnBuyButton() {
    // The removal itself decides the purchase: when it returns false, no hero is created.
    if (!character || !playerManager->RemoveResources("gold", character->Price)) return;
    Hero* hero = ServicesManager::Instance->Get<CharacterManager>()->Create(character->ID);
    eng::Log::Info(std::string("Hero is null: ") + (hero ? "False" : "True") + " id: " + character->ID);
    if (!hero) {
        // Nothing to place: the gold goes back rather than being lost.
        playerManager->AddResources("gold", character->Price);
        return;
    }
    onPurchase.Invoke(hero);
    UpdateInteractable();
    if (AudioManager* audio = ServicesManager::Instance->Get<AudioManager>()) audio->PlaySound("ui_click_button");
}
