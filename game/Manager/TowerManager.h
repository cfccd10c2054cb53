// The tower column at the left edge of the battlefield: rebuilt from the profile at start-up and
// after every level, built for gold (at most five), laid out from the bottom up, reordered by
// dragging one tower onto another and sold on the trash area; the fall of the last tower loses
// the level. Enemies ask it for their target, abilities for the list of towers.
#pragma once
#include <memory>
#include <utility>
#include <vector>

#include "engine/content/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/Manager/IService.h"

namespace eng {
class BoxCollider2D;
class RectTransform;
class Text;
}  // namespace eng
class TowerItem;
class TowerData;
class UpgradeButtonComponent;
class SaveManager;
class PlayerManager;
class LevelManager;

class TowerManager : public eng::Component, public IService {
public:
    int DefaultTowerPrice = 100;

    void Visit(eng::Fields& f) override;
    eng::Routine Init(ProgressCallback progress) override;

    void Restart();
    void LoadTowers();
    void Build(std::shared_ptr<TowerData> data);
    void BuildTower();
    void UpdateTowersPosition(bool isDestroy, int ignoreId);
    eng::Routine UpdateTowersPositionRoutine(eng::Ref<TowerItem> tower, eng::Vec3 targetPosition, float duration);
    void OnDragStart(TowerItem* item);
    void OnDragTower(TowerItem* tower);
    void OnEndDrag(TowerItem* tower);
    void OnTowerDestroy(TowerItem* tower);
    std::pair<TowerItem*, float> FindClosestTower(TowerItem* tower) const;

    // The first tower in list order at that place, else null.
    TowerItem* GetTower(int id) const;
    TowerItem* GetBottomTower() const { return GetTower(0); }
    // The tower highest in the column (first in list order among equals), else null.
    TowerItem* GetUpperTower() const;
    // A snapshot: towers removed later stay in it.
    std::vector<TowerItem*> GetInGameTowers() const;
    TowerItem* GetRandomTower() const;
    int Count() const { return static_cast<int>(towers.size()); }
    int MaxTowers() const { return maxTowers; }

private:
    void UpdateBuildButtons();
    std::vector<TowerItem*> Sorted() const;
    bool PointerOverTrash() const;

    eng::AssetRef<eng::Prefab> prefab;
    eng::Ref<eng::Transform> container;
    eng::Ref<eng::RectTransform> trashComponent;
    eng::Ref<eng::Text> soldPriceTextComponent;
    eng::Ref<eng::BoxCollider2D> wallCollider;
    eng::Ref<UpgradeButtonComponent> buildButton;
    eng::Ref<UpgradeButtonComponent> buildTutorButton;
    eng::Vec2 spawnPoint;
    int maxTowers = 5;
    std::vector<eng::Ref<TowerItem>> towers;
    SaveManager* saveManager = nullptr;
    PlayerManager* playerManager = nullptr;
    LevelManager* levelManager = nullptr;
};
