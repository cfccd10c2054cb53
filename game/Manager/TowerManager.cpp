#include "game/Manager/TowerManager.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/content/Fields.h"
#include "game/Tower/TowerItem.h"

SWARM_COMPONENT(TowerManager);

void TowerManager::Visit(eng::Fields& f) {}

eng::Routine TowerManager::Init(ProgressCallback progress) {
    progress(0, "tower");
    progress(1, "tower");
    co_return;
}

void TowerManager::Restart() {}

TowerItem* TowerManager::GetTower(int id) const {
    for (const eng::Ref<TowerItem>& tower : towers)
        if (TowerItem* t = tower.Get(); t && t->TowerPosition() == id) return t;
    return nullptr;
}

TowerItem* TowerManager::GetUpperTower() const {
    TowerItem* upper = nullptr;
    for (const eng::Ref<TowerItem>& tower : towers)
        if (TowerItem* t = tower.Get(); t && (!upper || t->TowerPosition() > upper->TowerPosition())) upper = t;
    return upper;
}

std::vector<TowerItem*> TowerManager::GetInGameTowers() const {
    std::vector<TowerItem*> list;
    for (const eng::Ref<TowerItem>& tower : towers)
        if (TowerItem* t = tower.Get()) list.push_back(t);
    return list;
}
