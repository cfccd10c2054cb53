// One tower of the column: an empty tower shows a scarecrow and a buy button per shop hero; a
// bought hero stands on its slot point, gives the tower its hit points and gets an upgrade
// button. The tower relays its hero's hits, shows its shield and hints, edits its saved record in
// place (saving after each change), answers presses and drags, and reports its fall.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/content/Assets.h"
#include "game/Manager/CharacterManager.h"

namespace eng {
class BoxCollider2D;
class Canvas;
class SortingGroup;
}  // namespace eng
class HealthComponent;
class Hero;
class TowerData;
class TowerUpgradeButton;
class SaveManager;
class PlayerManager;
class LevelManager;

class TowerItem : public eng::Component {
public:
    eng::Event<TowerItem*> onDragStart;
    eng::Event<TowerItem*> onDrag;
    eng::Event<TowerItem*> onDragEnd;
    eng::Event<TowerItem*> onTowerDestroy;
    eng::Event<TowerItem*, eng::Transform*, float> onDealDamage;

    void Visit(eng::Fields& f) override;

    void Init(std::shared_ptr<TowerData> data, std::vector<const CharacterManager::LevelCharacter*> characters,
              int towerPrice);
    void SetHero(Hero* hero);
    void DeInit();
    int GetValue() const;
    void SetTowerPosition(int towerPosition, bool save);
    void SetTutorialGroup(bool value);
    void DisableTutorials();
    void ShowReplace();
    void OnUpgrade(bool isMaxStage);
    void OnTowerDestroy();
    void OnGameStart();
    void OnDealDamage(eng::Transform* target, float dealedDamage);
    void OnShieldChanged(float current, float max);

    void OnPointerDown(eng::Vec2 worldPoint) override;
    void OnPointerDrag(eng::Vec2 worldPoint) override;
    void OnPointerUp(eng::Vec2 worldPoint) override;

    int TowerPosition() const { return towerPosition; }
    HealthComponent* Health() const { return health.Get(); }
    eng::BoxCollider2D* Collider() const { return collider.Get(); }
    Hero* GetHero() const { return hero.Get(); }
    const std::shared_ptr<TowerData>& Data() const { return data; }
    // The x and y of the model's world position.
    eng::Vec2 Position() const;
    // The height of the collider: the column's slot pitch.
    float SlotHeight() const;
    bool IsDragging() const { return isDragging; }
    TowerUpgradeButton* UpgradeButton() const { return upgradeButton.Get(); }

private:
    bool CanDrag() const;
    void SaveProfile();
    void SetTutorialFinished(const std::string& key);
    bool IsTutorialFinished(const std::string& key) const;
    eng::Vec3 GetMouseWorldPosition() const;
    static void Show(const eng::Ref<eng::GameObject>& object, bool value);

    eng::Ref<eng::BoxCollider2D> collider;
    eng::Ref<HealthComponent> health;
    eng::Ref<eng::Transform> slot;
    eng::Ref<eng::GameObject> scarecrow;
    eng::Ref<eng::GameObject> model;
    eng::Ref<eng::GameObject> selectedGlow;
    eng::Ref<eng::GameObject> emptyGlow;
    eng::Ref<eng::GameObject> shopPanel;
    eng::Ref<eng::SortingGroup> sortingGroup;
    eng::Ref<eng::GameObject> shieldEffect;
    eng::AssetRef<eng::Prefab> buyButtonPrefab;
    eng::Ref<eng::Transform> buyButtonContainer;
    eng::AssetRef<eng::Prefab> upgradeButtonPrefab;
    eng::Ref<eng::Transform> upgradeButtonContainer;
    std::string towerLayer = "Default";
    std::string tutorialLayer = "Default";
    eng::Ref<eng::GameObject> tutorialBackground;
    eng::Ref<eng::GameObject> chooseTutorial;
    eng::Ref<eng::GameObject> upgradeTutorial;
    eng::Ref<eng::GameObject> replaceTutorial;
    eng::Ref<eng::Canvas> canvasComponent;

    int towerPosition = 0;
    eng::Ref<Hero> hero;
    std::shared_ptr<TowerData> data;
    eng::Vec3 modelStartScale{1, 1, 1};
    eng::Vec3 offset;
    bool isDragging = false;
    std::vector<const CharacterManager::LevelCharacter*> characters;
    eng::Ref<TowerUpgradeButton> upgradeButton;
    SaveManager* saveManager = nullptr;
    PlayerManager* playerManager = nullptr;
    LevelManager* levelManager = nullptr;
    int towerPrice = 0;
};
