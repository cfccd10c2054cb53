/*
 * Runs a level's waves as one coroutine. SetLevelData stores the waves and starts the routine; the
 * level's end or a restart stops it through the stored handle. Listeners follow the run through
 * events that carry the wave index or, within a wave, a fraction up to 1. Init has to run first,
 * because spawning uses the enemy manager looked up there.
 */
#include "game/Manager/WaveManager.h"

#include <algorithm>

#include "engine/content/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/Manager/EnemyManager.h"
#include "game/Manager/GameManager.h"
#include "game/Manager/LevelManager.h"
#include "game/Manager/ServicesManager.h"

SWARM_COMPONENT(WaveManager);

eng::Routine WaveManager::Init(ProgressCallback progress) {
    levelManager = ServicesManager::Instance->Get<LevelManager>();
    enemyManager = ServicesManager::Instance->Get<EnemyManager>();
    levelManager->onEnd.AddListener([this](bool win) { OnGameEnd(win); }, this);
    ServicesManager::Instance->Get<GameManager>()->onRestart.AddListener([this] { StopWaves(); }, this);
    co_await eng::NextFrame{};
}

void WaveManager::SetLevelData(std::vector<std::shared_ptr<WaveLevelData>> levelWaves) {
    waves = std::move(levelWaves);
    finish = false;
    length = static_cast<int>(waves.size());
    waveRoutine = StartRoutine(WavesRoutine());
}

eng::Routine WaveManager::WavesRoutine() {
    for (int i = 0; i < length; ++i) {
        // Held by value: a new level's SetLevelData may replace the list while this one waits.
        std::shared_ptr<WaveLevelData> wave = waves[i];
        onStart.Invoke(i);
        co_await eng::WaitForSeconds{wave->WaitTime};
        if (wave->Enemies.empty()) {
            // No kind to choose: the wave passes without enemies rather than stopping the level.
            eng::Log::Error("Wave " + std::to_string(i) + " has no enemies in its mix; skipped");
        } else {
            int count = eng::Random::Range(wave->MinEnemiesCount, wave->MaxEnemiesCount);
            // A count of zero skips the loop, so onEnd follows directly and nothing is divided by
            // zero.
            for (int j = 0; j < count; ++j) {
                enemyManager->Spawn(GetRandomEnemy(wave->Enemies));
                co_await eng::WaitForSeconds{eng::Random::Range(wave->MinSpawnTime, wave->MaxSpawnTime)};
                onProgress.Invoke(std::min(static_cast<float>(j + 1) / static_cast<float>(count), 1.0f));
            }
        }
        onEnd.Invoke(i);
    }
    // Set before the event, so that an onFinish listener reading Finish() already sees true.
    finish = true;
    onFinish.Invoke();
}

EnemyType WaveManager::GetRandomEnemy(const std::vector<EnemyWaveProperties>& entries) {
    float sum = 0;
    for (const EnemyWaveProperties& e : entries) sum += e.Probability;
    // Scales one draw to the sum of the weights, which therefore need not add up to 1. With
    // weights 1 and 3, a draw of 0.5 gives the threshold 2: the running sum 1 falls short, 4
    // reaches it, and the second kind is chosen.
    double d = eng::Random::NextDouble();
    float threshold = static_cast<float>(d * static_cast<double>(sum));
    float running = 0;
    for (const EnemyWaveProperties& e : entries) {
        running += e.Probability;
        if (running >= threshold) return e.Enemy;
    }
    return entries[eng::Random::Range(0, static_cast<int>(entries.size()))].Enemy;
}

void WaveManager::OnGameEnd(bool) { StopWaves(); }

void WaveManager::StopWaves() {
    if (waveRoutine) StopRoutine(waveRoutine);
    // Clearing the handle makes a second stop, such as a restart after the level's end, do
    // nothing.
    waveRoutine = {};
}
