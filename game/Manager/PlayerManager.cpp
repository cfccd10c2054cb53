/*
 * Edits the player profile in place through a pointer borrowed from the save manager. Init fetches
 * that pointer and must run before the other methods, which use it unchecked. Resource changes
 * follow one path: alter the count, tell the listeners, then save. Timers and bestiary entries are
 * altered without a save of their own, so a caller that needs them stored at once has to call
 * Save.
 */
#include "game/Manager/PlayerManager.h"

#include <algorithm>
#include <climits>

#include "game/Manager/LoadingStep.h"
#include "game/Manager/SaveManager.h"
#include "game/Manager/ServicesManager.h"

namespace {

// Counts stop at the ends of int rather than wrap: no amount an operation is given turns gold negative.
int SaturatingAdd(int count, int64_t value) {
    // Adding in 64 bits keeps the sum exact until the clamp: 2147483647 + 1 gives 2147483648,
    // which is cut back to 2147483647.
    return static_cast<int>(std::clamp<int64_t>(int64_t{count} + value, INT_MIN, INT_MAX));
}

}  // namespace

eng::Routine PlayerManager::Init(ProgressCallback progress) {
    progress(0, "inventory");
    save = ServicesManager::Instance->Get<SaveManager>();
    data = save->Player();
    // Adding nothing creates the gold entry in a profile that has none, so the loop below
    // announces gold as well.
    AddResources("gold", 0);
    // Copy: a listener may add resources while we announce them.
    auto resources = data->Resources;
    for (auto& [key, count] : resources) onResourcesChanged.Invoke(key, count);
    co_await LoadingStepWait(progress, "inventory", true);
}

void PlayerManager::Save() { save->SavePlayer(); }

int PlayerManager::GetResourceCount(const std::string& id) const {
    auto it = data->Resources.find(id);
    return it == data->Resources.end() ? 0 : it->second;
}

int PlayerManager::GetCurrentLevel() const { return data->Level; }

void PlayerManager::LevelUp() {
    data->Level += 1;
    Save();
}

void PlayerManager::AddResources(const std::string& key, int value) {
    int& count = data->Resources[key];
    count = SaturatingAdd(count, value);
    onResourcesChanged.Invoke(key, count);
    Save();
}

bool PlayerManager::RemoveResources(const std::string& key, int value) {
    auto it = data->Resources.find(key);
    // A request larger than the count is refused whole: with 5 held, removing 8 returns false and
    // nothing is changed, announced or saved.
    if (it == data->Resources.end() || it->second < value) return false;
    // The value is widened before it is negated, because the negation of INT_MIN does not fit in
    // an int.
    it->second = std::max(0, SaturatingAdd(it->second, -int64_t{value}));
    onResourcesChanged.Invoke(key, it->second);
    Save();
    return true;
}

void PlayerManager::ClearResources(const std::string& key) {
    auto it = data->Resources.find(key);
    if (it == data->Resources.end()) return;
    it->second = 0;
    onResourcesChanged.Invoke(key, 0);
    Save();
}

void PlayerManager::AddTower(const std::shared_ptr<TowerData>& tower) {
    auto& towers = data->Towers;
    // Shared pointers compare by address, so this refuses the same tower object twice but lets in
    // two objects with equal contents.
    if (std::find(towers.begin(), towers.end(), tower) != towers.end()) return;
    towers.push_back(tower);
    Save();
}

void PlayerManager::RemoveTower(const std::shared_ptr<TowerData>& tower) {
    auto& towers = data->Towers;
    auto it = std::find(towers.begin(), towers.end(), tower);
    if (it == towers.end()) return;
    towers.erase(it);
    Save();
}

void PlayerManager::ClearAllTowers() {
    data->Towers.clear();
    Save();
}

void PlayerManager::ClearMannaLevel() {
    data->MannaLevel = 0;
    Save();
}

void PlayerManager::SetTimer(const std::string& key, eng::TimeSpan time) { data->Timers[key] = time; }

eng::TimeSpan PlayerManager::GetTimer(const std::string& key) const {
    auto it = data->Timers.find(key);
    return it == data->Timers.end() ? eng::TimeSpan{} : it->second;
}

bool PlayerManager::IsTutorialFinished(const std::string& key) const {
    auto it = data->Tutorials.find(key);
    // A step stored as false counts as unfinished, just like one that was never stored.
    return it != data->Tutorials.end() && it->second;
}

void PlayerManager::SetTutorial(const std::string& key, bool value) {
    data->Tutorials[key] = value;
    Save();
}

void PlayerManager::TryAddToBestiary(const std::string& id) { data->Bestiary.try_emplace(id, true); }

bool PlayerManager::HasInBestiary() const { return !data->Bestiary.empty(); }

// Presence alone decides; the stored bool is not looked at.
bool PlayerManager::HasInBestiary(const std::string& id) const { return data->Bestiary.count(id) > 0; }
