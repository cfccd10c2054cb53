/*
 * Keeps the list of towers and their place numbers in step through building, dragging, selling and
 * destruction. Build is the one way into the list, used by LoadTowers for saved towers and by
 * BuildTower for bought ones; OnEndDrag, OnTowerDestroy and Restart take towers out. Place numbers
 * come first and screen positions follow from them: UpdateTowersPosition sorts by place and stacks
 * the towers upward from spawnPoint. Each removal closes the gap in the numbers, which the lookups
 * by place and the place given to the next tower rely on. Init must run before the rest, as it
 * fetches the services and connects the events.
 */
#include "game/Manager/TowerManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/content/ComponentRegistry.h"
#include "engine/content/Fields.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/Tween.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Components/UpgradeButtonComponent.h"
#include "game/Manager/AudioManager.h"
#include "game/Manager/CharacterManager.h"
#include "game/Manager/LevelManager.h"
#include "game/Manager/LoadingStep.h"
#include "game/Manager/PlayerManager.h"
#include "game/Manager/SaveManager.h"
#include "game/Manager/ServicesManager.h"
#include "game/Player/TowerData.h"
#include "game/Tower/TowerItem.h"

SWARM_COMPONENT(TowerManager);

void TowerManager::Visit(eng::Fields& f) {
    f.Field("prefab", prefab);
    f.Field("container", container);
    f.Field("trashComponent", trashComponent);
    f.Field("soldPriceTextComponent", soldPriceTextComponent);
    f.Field("wallCollider", wallCollider);
    f.Field("buildButton", buildButton);
    f.Field("buildTutorButton", buildTutorButton);
    f.Field("spawnPoint", spawnPoint);
    f.Field("DefaultTowerPrice", DefaultTowerPrice);
}

eng::Routine TowerManager::Init(ProgressCallback progress) {
    progress(0, "tower");
    ServicesManager& services = *ServicesManager::Instance;
    saveManager = services.Get<SaveManager>();
    playerManager = services.Get<PlayerManager>();
    levelManager = services.Get<LevelManager>();
    levelManager->onStart.AddListener([this] {
        // The wall collider is on only while a level runs; Restart switches it off as well.
        if (eng::BoxCollider2D* wall = wallCollider.Get()) wall->SetEnabled(true);
    }, this);
    levelManager->onEnd.AddListener([this](bool) {
        if (eng::BoxCollider2D* wall = wallCollider.Get()) wall->SetEnabled(false);
    }, this);
    for (UpgradeButtonComponent* button : {buildButton.Get(), buildTutorButton.Get()}) {
        // Either button may be absent from the scene; those present get the same price currency
        // and the same action.
        if (!button) continue;
        button->Init("gold");
        button->onClick.AddListener([this] { BuildTower(); }, this);
    }
    Restart();
    co_await LoadingStepWait(progress, "tower", true);
}

void TowerManager::Restart() {
    if (eng::BoxCollider2D* wall = wallCollider.Get()) wall->SetEnabled(false);
    // The loop below walks a list of its own, so a callback that edits towers during DeInit cannot
    // invalidate it. A moved-from vector has no promised content, hence the clear.
    std::vector<eng::Ref<TowerItem>> old = std::move(towers);
    towers.clear();
    for (const eng::Ref<TowerItem>& tower : old)
        if (TowerItem* t = tower.Get()) t->DeInit();
    LoadTowers();
    // Build refreshes the buttons itself; this call covers the case where LoadTowers built
    // nothing.
    UpdateBuildButtons();
}

void TowerManager::LoadTowers() {
    PlayerData* player = saveManager ? saveManager->Player() : nullptr;
    if (!player) return;
    if (!player->Towers.empty()) {
        // A copy: building adds nothing new, but the list must not change under the loop.
        std::vector<std::shared_ptr<TowerData>> saved = player->Towers;
        for (const auto& data : saved) Build(data);
    } else {
        // A profile without towers still gets one, at place 0 and free of charge.
        Build(std::make_shared<TowerData>("tower_0", 0, nullptr));
    }
}

void TowerManager::Build(std::shared_ptr<TowerData> data) {
    std::vector<const CharacterManager::LevelCharacter*> shop;
    // With a catalogue registered as null the shop stays empty and the tower is built all the
    // same.
    if (auto* catalogue = ServicesManager::Instance->Get<CharacterManager>())
        for (const char* id : {"melee_1", "middle_1", "ranged_1"}) shop.push_back(catalogue->GetLevelCharacter(id));
    std::shared_ptr<eng::Prefab> tower = prefab.Get();
    eng::GameObject* made =
        tower ? eng::SceneLoader::Instantiate(*tower, container ? &container->GetGameObject() : nullptr) : nullptr;
    TowerItem* item = made ? made->GetComponent<TowerItem>() : nullptr;
    if (!item) {
        eng::Log::Error("The tower template \"" + prefab.Path() + "\" does not build a TowerItem; no tower is built");
        // An instance without a TowerItem would be tracked by nobody, so it is removed from the
        // world again.
        if (made) GetWorld().Destroy(*made);
        return;
    }
    // The data pointer is moved away here and must not be used further down.
    item->Init(std::move(data), shop, DefaultTowerPrice);
    item->onDragStart.AddListener([this](TowerItem* t) { OnDragStart(t); }, this);
    item->onDrag.AddListener([this](TowerItem* t) { OnDragTower(t); }, this);
    item->onDragEnd.AddListener([this](TowerItem* t) { OnEndDrag(t); }, this);
    item->onTowerDestroy.AddListener([this](TowerItem* t) { OnTowerDestroy(t); }, this);
    // Added before the two updates, because both work from the list: the buttons compare its size
    // with the limit, and the layout needs the new tower in it.
    towers.push_back(item);
    UpdateBuildButtons();
    UpdateTowersPosition(false, -1);
}

void TowerManager::BuildTower() {
    // Counted and checked before the gold is taken: a sixth tower or one built mid-level is refused.
    bool allowed = Count() < maxTowers && !(levelManager && levelManager->InProgress());
    if (allowed && playerManager->RemoveResources("gold", DefaultTowerPrice)) {
        // The count before building is the next free place on top: with towers at 0 and 1 the new
        // one gets place 2 and the name "tower_2".
        int count = Count();
        Build(std::make_shared<TowerData>("tower_" + std::to_string(count), count, nullptr));
        // Swapping places takes two towers, so the hint waits for the second one.
        if (!playerManager->IsTutorialFinished("showReplace") && Count() >= 2)
            for (const eng::Ref<TowerItem>& t : towers)
                if (TowerItem* item = t.Get()) item->ShowReplace();
    }
    // Played for a refused press too.
    if (AudioManager* audio = ServicesManager::Instance->Get<AudioManager>()) audio->PlaySound("ui_click_button");
}

void TowerManager::UpdateBuildButtons() {
    for (UpgradeButtonComponent* button : {buildButton.Get(), buildTutorButton.Get()})
        if (button) button->UpdateButton(Count() >= maxTowers, DefaultTowerPrice);
}

std::vector<TowerItem*> TowerManager::Sorted() const {
    std::vector<TowerItem*> sorted = GetInGameTowers();
    // Stable, so towers that share a place keep their list order and the layout does not flicker
    // between calls.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](TowerItem* a, TowerItem* b) { return a->TowerPosition() < b->TowerPosition(); });
    return sorted;
}

// Puts each tower at the height of its index in the sorted list, not of its stored place, so a gap
// in the numbers leaves no gap on screen. The tower at index ignoreId is left where it is; -1
// skips none. With isDestroy the towers slide to their slots, otherwise they jump.
void TowerManager::UpdateTowersPosition(bool isDestroy, int ignoreId) {
    std::vector<TowerItem*> sorted = Sorted();
    for (size_t i = 0; i < sorted.size(); ++i) {
        if (static_cast<int>(i) == ignoreId) continue;
        TowerItem* t = sorted[i];
        // With a slot height of 1.5, the tower at index 2 stands 3 above spawnPoint.
        eng::Vec3 target(spawnPoint.x, spawnPoint.y + t->SlotHeight() * static_cast<float>(i), 0);
        if (isDestroy)
            StartRoutine(UpdateTowersPositionRoutine(t, target, 0.25f));
        else
            t->GetTransform().SetPosition(target);
    }
}

// Not a coroutine itself: the start position is read at the call, and the returned tween carries
// its own copies. The callbacks hold a Ref and test it each time, because the tower can be
// destroyed during the slide.
eng::Routine TowerManager::UpdateTowersPositionRoutine(eng::Ref<TowerItem> tower, eng::Vec3 target, float duration) {
    if (!tower) return eng::RunTween({});
    eng::Vec3 start = tower->GetTransform().Position();
    return eng::RunTween({.duration = duration,
                          .onUpdate = [tower, start, target](float t) {
                              // From y 3 to y 1.5, a t of 0.5 gives 2.25.
                              if (tower) tower->GetTransform().SetPosition(start + (target - start) * t);
                          },
                          .onComplete = [tower, target] {
                              // Sets the exact target, so no rounding remainder stays in the
                              // position.
                              if (tower) tower->GetTransform().SetPosition(target);
                          }});
}

void TowerManager::OnDragStart(TowerItem* item) {
    // The last tower cannot be sold, so the trash area appears only from two towers up; OnEndDrag
    // checks the count again.
    if (Count() >= 2)
        if (eng::RectTransform* trash = trashComponent.Get()) trash->GetGameObject().SetActive(true);
    if (eng::Text* t = soldPriceTextComponent.Get()) t->SetText(std::to_string(item->GetValue()));
}

// Swaps places with a neighbour as soon as the dragged tower comes near its height. When the tower
// from place 0 comes within 0.35 of the one at place 1, the neighbour takes 0 and jumps down,
// while the dragged tower takes 1 and is skipped by the layout, so it stays under the pointer.
void TowerManager::OnDragTower(TowerItem* tower) {
    auto [closest, d] = FindClosestTower(tower);
    if (closest && d < 0.35f) {
        // Kept first, since the next line overwrites the neighbour's place.
        int p = closest->TowerPosition();
        closest->SetTowerPosition(tower->TowerPosition(), true);
        tower->SetTowerPosition(p, true);
        UpdateTowersPosition(false, p);
    }
}

// Compares heights only, as the towers form one column, and on a tie keeps the first in the list.
// The pointer must be checked before the distance: it is null when there is no other tower, and
// the distance is then 0 for an empty list or the largest float otherwise.
std::pair<TowerItem*, float> TowerManager::FindClosestTower(TowerItem* tower) const {
    if (towers.empty()) return {nullptr, 0.0f};
    float best = std::numeric_limits<float>::max();
    TowerItem* candidate = nullptr;
    for (const eng::Ref<TowerItem>& ref : towers) {
        TowerItem* other = ref.Get();
        if (!other || other == tower) continue;
        float d = std::fabs(other->Position().y - tower->Position().y);
        if (d < best) {
            best = d;
            candidate = other;
        }
    }
    return {candidate, best};
}

bool TowerManager::PointerOverTrash() const {
    eng::RectTransform* trash = trashComponent.Get();
    return trash && eng::Input::RectangleContainsScreenPoint(*trash, eng::Input::PointerPosition());
}

void TowerManager::OnEndDrag(TowerItem* tower) {
    if (Count() >= 2 && PointerOverTrash()) {
        // A sale reads the tower's value, data and place, so DeInit comes after all of them.
        playerManager->AddResources("gold", tower->GetValue());
        playerManager->RemoveTower(tower->Data());
        std::erase_if(towers, [tower](const eng::Ref<TowerItem>& r) { return r.Get() == tower; });
        int sold = tower->TowerPosition();
        for (const eng::Ref<TowerItem>& ref : towers)
            if (TowerItem* t = ref.Get(); t && t->TowerPosition() > sold) {
                // Selling place 1 of 0, 1, 2 moves the tower at 2 down to 1. The profile data gets
                // the new place as well, before the save below, so that the next load finds no
                // gap.
                t->SetTowerPosition(t->TowerPosition() - 1, false);
                t->Data()->positionId = t->TowerPosition();
            }
        playerManager->Save();
        tower->DeInit();
        UpdateBuildButtons();
    }
    if (eng::RectTransform* trash = trashComponent.Get()) trash->GetGameObject().SetActive(false);
    // Runs after every drag: it brings a tower dropped elsewhere back to its slot, including the
    // one OnDragTower left out, and closes the gap after a sale.
    UpdateTowersPosition(false, -1);
}

// Unlike a sale, this neither removes the tower from the profile nor writes new places into the
// saved data, so Restart can rebuild the column from what the profile holds.
void TowerManager::OnTowerDestroy(TowerItem* tower) {
    std::erase_if(towers, [tower](const eng::Ref<TowerItem>& r) { return r.Get() == tower; });
    int fallen = tower->TowerPosition();
    for (const eng::Ref<TowerItem>& ref : towers)
        if (TowerItem* t = ref.Get(); t && t->TowerPosition() > fallen) t->SetTowerPosition(t->TowerPosition() - 1, false);
    // Slides the towers above down into the gap instead of moving them at once.
    UpdateTowersPosition(true, -1);
    if (towers.empty() && levelManager) levelManager->SetGameEnd(false);
}

// The id is a place in the column, not an index into the list.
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

// Leaves out references whose tower is gone, so the result can be shorter than Count().
std::vector<TowerItem*> TowerManager::GetInGameTowers() const {
    std::vector<TowerItem*> list;
    for (const eng::Ref<TowerItem>& tower : towers)
        if (TowerItem* t = tower.Get()) list.push_back(t);
    return list;
}

// Draws a place, not a list index, so it depends on the places running without gaps from 0; null
// when no tower stands at the place drawn.
TowerItem* TowerManager::GetRandomTower() const { return GetTower(eng::Random::Range(0, Count())); }
