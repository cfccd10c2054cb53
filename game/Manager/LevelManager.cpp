/*
 * Builds the table of playable levels from the authored rows, then carries the saved level from a
 * button press through its timed start to a single win or loss. Init looks up the services, loads
 * the rows and calls Restart, which sets up the menu state; StartGame and SetGameEnd bracket a
 * level. Three flags steer this: pressed covers the start sequence, inProgress lasts until the
 * next Restart, and ended blocks a second result. The coin count outlives its level, because the
 * menu's reward is computed from it.
 */
#include "game/Manager/LevelManager.h"

#include <algorithm>
#include <limits>

#include "engine/content/ComponentRegistry.h"
#include "engine/content/Fields.h"
#include "engine/core/Locator.h"
#include "engine/core/Log.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "game/Analytics/AnalyticsPayloads.h"
#include "game/Components/RewardedAdsButton.h"
#include "game/Manager/AnalyticsManager.h"
#include "game/Manager/AudioManager.h"
#include "game/Manager/GameManager.h"
#include "game/Manager/LoadingStep.h"
#include "game/Manager/PlayerManager.h"
#include "game/Manager/SaveManager.h"
#include "game/Manager/ServicesManager.h"
#include "game/Manager/WaveManager.h"

SWARM_COMPONENT(LevelManager);

namespace {
constexpr const char* kLevelCoinsKey = "level_coins";
}

void LevelManager::LevelItem::Visit(eng::Fields& f) {
    f.Field("Level", Level);
    f.Field("Data", Data);
    f.Field("Environment", Environment);
}

void LevelManager::Visit(eng::Fields& f) {
    f.Field("startGameButton", startGameButton);
    f.Field("startGameTutorButton", startGameTutorButton);
    f.Field("levelsData", levelsData);
    f.Field("rewardButton", rewardButton);
    f.Method("StartGame", [this] { StartGame(); });
}

eng::Routine LevelManager::Init(ProgressCallback progress) {
    progress(0, "level");
    pressed = false;
    inProgress = false;
    ServicesManager& services = *ServicesManager::Instance;
    waveManager = services.Get<WaveManager>();
    saveManager = services.Get<SaveManager>();
    audioManager = services.Get<AudioManager>();
    playerManager = services.Get<PlayerManager>();
    analyticsManager = services.Get<AnalyticsManager>();
    eng::KeyValueStore* store = eng::Locator<eng::KeyValueStore>::Get();
    levelCoinsCount = store ? store->GetInt(kLevelCoinsKey, 0) : 0;
    levelEnemiesCount = 0;
    services.Get<GameManager>()->onRestart.AddListener([this] { OnRestart(); }, this);

    // The first row of a level number wins; later repeats are ignored.
    levels.clear();
    rowsInOrder.clear();
    for (LevelItem& row : levelsData) {
        if (levels.count(row.Level)) continue;
        std::shared_ptr<LevelData> data = row.Data.Get();
        // A row whose data fails to load never claims its number, so a later row with the same
        // number can still fill it.
        if (!data) {
            eng::Log::Error("Level " + std::to_string(row.Level) + ": its data \"" + row.Data.Path() +
                            "\" does not load; the level is left out");
            continue;
        }
        for (size_t i = 0; i < data->WavesProperties.size(); ++i) {
            std::shared_ptr<WaveLevelData> wave = data->WavesProperties[i].Get();
            if (!wave) {
                eng::Log::Error("Level " + std::to_string(row.Level) + " wave " + std::to_string(i) + " (\"" +
                                data->WavesProperties[i].Path() + "\") does not load; left out");
                continue;
            }
            for (const std::string& problem : wave->Problems())
                eng::Log::Error("Level " + std::to_string(row.Level) + " wave " + std::to_string(i) + ": " + problem);
        }
        // Both containers point into levelsData, so that vector must not grow, shrink or be
        // reordered after Init, or the pointers would dangle or name other rows.
        levels[row.Level] = &row;
        rowsInOrder.push_back(&row);
    }

    if (eng::Button* b = startGameButton.Get()) b->onClick.AddListener([this] { StartGame(); }, this);
    if (eng::Button* b = startGameTutorButton.Get()) b->onClick.AddListener([this] { StartGame(); }, this);
    if (RewardedAdsButton* reward = rewardButton.Get()) reward->onSuccess.AddListener([this] { OnReward(); }, this);
    // Comes after the services, the rows and the stored coins are in place, because Restart reads
    // all three for the scenery, the music and the reward label.
    Restart();
    co_await LoadingStepWait(progress, "level", true);
}

// Levels count from 0, and 0 also stands in when there is no player data. The analytics events add
// 1, so saved level 4 is reported as 5.
int LevelManager::SavedLevel() const {
    PlayerData* player = saveManager ? saveManager->Player() : nullptr;
    return player ? player->Level : 0;
}

// Null when the saved level has no usable row; StartGame then starts nothing and GetStartCoins
// gives 0.
const LevelManager::LevelItem* LevelManager::SavedLevelRow() const {
    auto it = levels.find(SavedLevel());
    return it == levels.end() ? nullptr : it->second;
}

double LevelManager::DaysSinceRegistration() const {
    PlayerData* player = saveManager ? saveManager->Player() : nullptr;
    return DaysBetween(eng::DateTime::Now(), player ? player->RegistredTime : eng::DateTime::Now());
}

void LevelManager::StartGame() {
    const LevelItem* row = SavedLevelRow();
    // A press while a start is under way, or while a level runs, starts nothing more.
    if (!pressed && !inProgress && row) {
        pressed = true;
        inProgress = true;
        ended = false;
        levelCoinsCount = 0;
        levelEnemiesCount = 0;
        // Holds the data for the whole level, since Current() hands out only a raw pointer to it.
        current = row->Data.Get();
        // Adding 0 changes no count but pushes the fresh zero to the listeners and, for the coins,
        // to the store.
        AddLevelCoins(0);
        AddLevelEnemies(0);
        gameRoutine = StartRoutine(StartGameRoutine(current));
        gameTime = eng::DateTime::Now();
        LevelStartEvent e{SavedLevel() + 1, DaysSinceRegistration()};
        if (analyticsManager) analyticsManager->SendAction("level_start", e.ToJson());
    }
    if (audioManager) audioManager->PlaySound("ui_click_button");
}

// Spreads the start over about 2.1 s: the listeners and the audio restart come first, the music
// after 1.1 s, the waves at 1.6 s, and at 2.1 s pressed is released.
eng::Routine LevelManager::StartGameRoutine(std::shared_ptr<LevelData> data) {
    onStart.Invoke();
    onLevelStart.Invoke(data.get());
    if (audioManager) audioManager->Restart();
    co_await eng::WaitForSeconds{1.1f};
    if (audioManager) {
        audioManager->PlayMusic(data->AmbientID);
        audioManager->PlayMusic(data->GameMusicID);
    }
    co_await eng::WaitForSeconds{0.5f};
    if (waveManager) waveManager->SetLevelData(data->Waves());
    co_await eng::WaitForSeconds{0.5f};
    pressed = false;
}

// Leaves inProgress set, so StartGame stays refused after the end until Restart has run.
void LevelManager::SetGameEnd(bool win) {
    // The second end of a level (a late bullet after the win, a trap after the loss) is ignored.
    if (!inProgress || ended) return;
    // Set before the listeners run, so one that calls back into SetGameEnd is ignored.
    ended = true;
    onEnd.Invoke(win);
    int timeSpent = SecondsBetween(eng::DateTime::Now(), gameTime);
    int level = SavedLevel() + 1;
    double days = DaysSinceRegistration();
    if (!analyticsManager) return;
    if (win)
        analyticsManager->SendAction("level_complete", LevelCompleteEvent{level, timeSpent, days}.ToJson());
    else
        analyticsManager->SendAction("level_fail", LevelFailEvent{level, "enemies", timeSpent, days}.ToJson());
}

// Stores the count on every change, so the next Init can pick up the coins of a level that was cut
// short.
void LevelManager::AddLevelCoins(int count) {
    // Saturates: the count is a statistic and must never wrap.
    long long sum = static_cast<long long>(levelCoinsCount) + count;
    levelCoinsCount = static_cast<int>(std::clamp<long long>(sum, std::numeric_limits<int>::min(),
                                                             std::numeric_limits<int>::max()));
    onCoinsChanged.Invoke(levelCoinsCount);
    if (audioManager) audioManager->PlayResources("gold", true);
    StoreLevelCoins();
}

void LevelManager::StoreLevelCoins() {
    if (eng::KeyValueStore* store = eng::Locator<eng::KeyValueStore>::Get()) {
        store->SetInt(kLevelCoinsKey, levelCoinsCount);
        store->Save();
    }
}

void LevelManager::AddLevelEnemies(int count) {
    levelEnemiesCount += count;
    onEnemiesChanged.Invoke(levelEnemiesCount);
}

// Leaves the coin count alone, so the label written at the end offers double the coins of the
// level just played.
void LevelManager::Restart() {
    inProgress = false;
    int saved = SavedLevel();
    // Rows may share a scenery (one per block of levels): every other row's is hidden first, so
    // the current row's stays shown whatever the order of the rows.
    for (LevelItem* row : rowsInOrder)
        if (eng::GameObject* env = row->Environment.Get(); env && row->Level != saved) env->SetActive(false);
    for (LevelItem* row : rowsInOrder) {
        bool match = row->Level == saved;
        if (eng::GameObject* env = row->Environment.Get(); env && match) env->SetActive(true);
        if (match && audioManager) {
            std::shared_ptr<LevelData> data = row->Data.Get();
            audioManager->PlayMusic(data->AmbientID);
            audioManager->PlayMusic(data->MenuMusicID);
        }
    }
    if (RewardedAdsButton* reward = rewardButton.Get()) {
        reward->SetActive(true);
        reward->SetText("+" + std::to_string(DoubledReward()));
    }
}

bool LevelManager::HasThisLevel(int level) const { return levels.count(level) != 0; }

int LevelManager::GetStartCoins() const {
    const LevelItem* row = SavedLevelRow();
    return row ? row->Data.Get()->StartCoins : 0;
}

// Doubles in 64 bits so that nothing overflows before the clamp. 120 coins make 240 and are raised
// to 500; 400 coins give 800; a negative count also gives 500.
int LevelManager::DoubledReward() const {
    long long doubled = 2LL * levelCoinsCount;
    return static_cast<int>(std::clamp<long long>(std::max(doubled, 500LL), 500, std::numeric_limits<int>::max()));
}

void LevelManager::OnReward() {
    if (playerManager) playerManager->AddResources("gold", DoubledReward());
}

// Stopping the routine keeps a half-finished start from handing its waves over after the restart.
// The stopped routine never reaches its own last line, so pressed has to be cleared here;
// inProgress is left to Restart.
void LevelManager::OnRestart() {
    if (gameRoutine) StopRoutine(gameRoutine);
    gameRoutine = {};
    pressed = false;
}
