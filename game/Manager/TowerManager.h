// The tower column at the left edge of the battlefield: rebuilt from the profile at start-up and
// after every level, built for gold (at most five), laid out from the bottom up, reordered by
// dragging and sold on the trash area; the fall of the last tower loses the level. Enemies ask it
// for their target, abilities for the list of towers.
#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "game/Manager/IService.h"

class TowerItem;

class TowerManager : public eng::Component, public IService {
public:
    void Visit(eng::Fields& f) override;
    eng::Routine Init(ProgressCallback progress) override;
    // Rebuilds the column from the profile.
    void Restart();

    // The first tower in list order at that place, else null.
    TowerItem* GetTower(int id) const;
    TowerItem* GetBottomTower() const { return GetTower(0); }
    // The tower highest in the column (first in list order among equals), else null.
    TowerItem* GetUpperTower() const;
    // A snapshot: towers removed later stay in it.
    std::vector<TowerItem*> GetInGameTowers() const;

protected:
    std::vector<eng::Ref<TowerItem>> towers;
};
