// The hero buy button of an empty tower: shows the hero's icon and price, is pressable only while
// the player has the gold, and on a press pays, creates the hero and hands it to the tower.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "game/Manager/CharacterManager.h"

namespace eng {
class Button;
class Image;
class Text;
}  // namespace eng
class Hero;
class PlayerManager;

class TowerBuyButton : public eng::Component {
public:
    eng::Event<Hero*> onPurchase;

    void Visit(eng::Fields& f) override;
    void Init(const CharacterManager::LevelCharacter* character);
    void UpdateInteractable();
    void OnBuyButton();
    const CharacterManager::LevelCharacter* Character() const { return character; }

private:
    eng::Ref<eng::Text> priceText;
    eng::Ref<eng::Transform> iconSlot;
    eng::Ref<eng::Button> buyButton;
    eng::Ref<eng::Image> priceImage;
    const CharacterManager::LevelCharacter* character = nullptr;
    PlayerManager* playerManager = nullptr;
};
