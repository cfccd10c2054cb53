// The service through which the game reads and changes the profile: resources, timers, tutorial
// steps, bestiary entries, towers, level and manna level. Most changes save at once.
#pragma once
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/TimeSpan.h"
#include "game/Manager/IService.h"
#include "game/Player/PlayerData.h"

class SaveManager;

class PlayerManager : public IService {
public:
    eng::Event<std::string, int> onResourcesChanged;

    eng::Routine Init(ProgressCallback progress) override;

    void Save();
    int GetResourceCount(const std::string& id) const;
    int GetCurrentLevel() const;
    void LevelUp();
    void AddResources(const std::string& key, int value);
    bool RemoveResources(const std::string& key, int value);
    void ClearResources(const std::string& key);
    void AddTower(const std::shared_ptr<TowerData>& tower);
    void RemoveTower(const std::shared_ptr<TowerData>& tower);
    void ClearAllTowers();
    void ClearMannaLevel();
    void SetTimer(const std::string& key, eng::TimeSpan time);
    eng::TimeSpan GetTimer(const std::string& key) const;
    bool IsTutorialFinished(const std::string& key) const;
    void SetTutorial(const std::string& key, bool value);
    void TryAddToBestiary(const std::string& id);
    bool HasInBestiary() const;
    bool HasInBestiary(const std::string& id) const;

private:
    PlayerData* data = nullptr;
    SaveManager* save = nullptr;
};
