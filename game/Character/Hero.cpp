/*
 * Turns a stage number into weapon properties, health and prices taken from the level data. Init
 * creates the record that holds the stage, and Upgrade advances it and passes the new numbers to
 * the weapon. The queries read the same record, so before Init they fall back to 0, -1 or false.
 * The stage can reach StageCount(), one past the last index, and that value means every stage has
 * been bought.
 */
#include "game/Character/Hero.h"

#include <algorithm>

#include "engine/content/ComponentRegistry.h"
#include "engine/content/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/SortingGroup.h"
#include "game/Character/AttackComponent.h"
#include "game/Player/HeroData.h"
#include "game/Weapon/AWeapon.h"

SWARM_COMPONENT(Hero);

void Hero::Visit(eng::Fields& f) {
    f.Field("AttackComponent", attackComponent);
    f.Field("LevelData", levelData);
    f.Field("ID", id);
    f.Field("sortingGroup", sortingGroup);
}

void Hero::Init(int stage) {
    int n = StageCount();
    if (n == 0) {
        eng::Log::Error("Hero \"" + id + "\" has no stages; it cannot fight");
        // The record is made even without stages, so Data() is not null; GetHealth then gives 0
        // and GetStagePrice -1.
        data = std::make_shared<HeroData>(id, 0);
        return;
    }
    if (stage < 0 || stage >= n) {
        eng::Log::Error("Hero \"" + id + "\": stage " + std::to_string(stage) + " is outside 0.." +
                        std::to_string(n - 1) + "; clamped");
        stage = std::clamp(stage, 0, n - 1);
    }
    data = std::make_shared<HeroData>(id, stage);
    if (AttackComponent* attack = attackComponent.Get()) attack->Init(LevelData()->Properties[stage].WeaponProps);
}

void Hero::DeInit() {
    if (AttackComponent* attack = attackComponent.Get()) attack->DeInit();
    GetWorld().Destroy(GetGameObject());
}

void Hero::Upgrade() {
    if (!data) return;
    data->stage += 1;
    // With 3 stages, going from 2 to 3 stops here: there is no entry 3, so the weapon keeps the
    // numbers of stage 2.
    if (IsMaxStage(0) || data->stage >= StageCount()) return;
    if (AttackComponent* attack = attackComponent.Get())
        if (VornWeapon::AWeapon* weapon = attack->Weapon()) weapon->UpdateProps(LevelData()->Properties[data->stage].WeaponProps);
}

// With 3 stages, next 0 is true at stage 3 and next 1 is true at stage 2.
bool Hero::IsMaxStage(int next) const { return data && data->stage == StageCount() - next; }

bool Hero::IsMaxLevel() const { return !LevelData() || LevelData()->NextLevelHeroId.empty(); }

int Hero::GetHealth() const {
    int n = StageCount();
    if (!data || n == 0) return 0;
    // At the final value the stage is no valid index, so it steps back: 3 of 3 reads entry 2.
    int s = IsMaxStage(0) ? data->stage - 1 : data->stage;
    return LevelData()->Properties[std::clamp(s, 0, n - 1)].Health;
}

int Hero::GetStagePrice(int next) const {
    if (!data) return -1;
    int i = data->stage + next;
    if (i < 0 || i >= StageCount()) return -1;
    return LevelData()->Properties[i].Price;
}

int Hero::GetNextLevelPrice() const { return LevelData() ? LevelData()->NextLevelPrice : 0; }

std::string Hero::GetNextLevelHeroId() const { return LevelData() ? LevelData()->NextLevelHeroId : std::string(); }

// The order is shifted relative to its current value, so each call needs one matching
// SetOrderLayerAsNormal to restore it.
void Hero::SetOrderLayerAsFirst() {
    if (eng::SortingGroup* g = sortingGroup.Get()) g->SetSortingOrder(g->SortingOrder() + 1);
}

void Hero::SetOrderLayerAsNormal() {
    if (eng::SortingGroup* g = sortingGroup.Get()) g->SetSortingOrder(g->SortingOrder() - 1);
}
