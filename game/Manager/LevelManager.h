// The level road: the level table, the start of the saved level from a start button, its end in
// a win or a loss, the level's coins and kills, "level_coins" in the store, the doubled-coins
// reward of the menu and the three analytics events of a level.
#pragma once
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "game/Data/LevelData.h"
#include "game/Manager/IService.h"

namespace eng {
class Button;
}
class WaveManager;
class SaveManager;
class AudioManager;
class PlayerManager;
class AnalyticsManager;
class RewardedAdsButton;

class LevelManager : public eng::Component, public IService {
public:
    // One row of the level table.
    struct LevelItem {
        int Level = 0;
        eng::AssetRef<LevelData> Data;
        eng::Ref<eng::GameObject> Environment;
        void Visit(eng::Fields& f);
    };

    eng::Event<LevelData*> onLevelStart;
    eng::Event<> onStart;
    eng::Event<bool> onEnd;
    eng::Event<int> onCoinsChanged;
    eng::Event<int> onEnemiesChanged;

    void Visit(eng::Fields& f) override;
    eng::Routine Init(ProgressCallback progress) override;

    void StartGame();
    // Acts once per level, while the level is in progress; a second end is ignored.
    void SetGameEnd(bool win);
    void AddLevelCoins(int count);
    void AddLevelEnemies(int count);
    void Restart();
    bool HasThisLevel(int level) const;
    int GetStartCoins() const;
    // The menu's doubled-coins offer: twice the level coins, never less than 500.
    int DoubledReward() const;
    void OnReward();

    LevelData* Current() const { return current.get(); }
    bool InProgress() const { return inProgress; }
    int Coins() const { return levelCoinsCount; }
    int Enemies() const { return levelEnemiesCount; }
    const std::map<int, LevelItem*>& Levels() const { return levels; }

    eng::Ref<eng::Button> startGameButton;
    eng::Ref<eng::Button> startGameTutorButton;
    std::vector<LevelItem> levelsData;
    eng::Ref<RewardedAdsButton> rewardButton;

private:
    eng::Routine StartGameRoutine(std::shared_ptr<LevelData> data);
    void OnRestart();
    const LevelItem* SavedLevelRow() const;
    int SavedLevel() const;
    double DaysSinceRegistration() const;
    void StoreLevelCoins();

    std::shared_ptr<LevelData> current;
    bool inProgress = false;
    bool ended = false;
    bool pressed = false;
    int levelCoinsCount = 0;
    int levelEnemiesCount = 0;
    std::map<int, LevelItem*> levels;
    std::vector<LevelItem*> rowsInOrder;
    WaveManager* waveManager = nullptr;
    SaveManager* saveManager = nullptr;
    AudioManager* audioManager = nullptr;
    PlayerManager* playerManager = nullptr;
    AnalyticsManager* analyticsManager = nullptr;
    eng::RoutineHandle gameRoutine{};
    eng::DateTime gameTime;
};
