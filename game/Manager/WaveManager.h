// The wave scheduler: releases the running level's enemies wave by wave through the enemy
// registry. Each wave is announced, waits its delay, draws its enemy count, spawns each enemy of a
// weighted random kind followed by a random pause, reports its progress and ends; after the last
// wave Finish is set and onFinish raised. The level's end and the restart stop the waves.
#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/Data/WaveLevelData.h"
#include "game/Manager/IService.h"

class EnemyManager;
class LevelManager;

class WaveManager : public eng::Component, public IService {
public:
    eng::Event<int> onEnd;
    eng::Event<int> onStart;
    eng::Event<float> onProgress;
    eng::Event<> onFinish;

    eng::Routine Init(ProgressCallback progress) override;

    void SetLevelData(std::vector<std::shared_ptr<WaveLevelData>> levelWaves);
    // The weighted choice of one kind; uses no state of the scheduler. Needs a non-empty list.
    static EnemyType GetRandomEnemy(const std::vector<EnemyWaveProperties>& waveProperties);
    void OnGameEnd(bool win);

    int Length() const { return length; }
    bool Finish() const { return finish; }

private:
    eng::Routine WavesRoutine();
    void StopWaves();

    int length = 0;
    bool finish = false;
    LevelManager* levelManager = nullptr;
    EnemyManager* enemyManager = nullptr;
    std::vector<std::shared_ptr<WaveLevelData>> waves;
    eng::RoutineHandle waveRoutine{};
};
