// The enemy registry: puts each spawned enemy on the field from its pool, records its kind in the
// bestiary, counts spawns and kills, sends each kill's gold flying to the purse (the level's coins
// grow when it lands), decides the win and clears the field between levels.
#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/Enemy/EnemyType.h"
#include "game/Manager/IService.h"

class AEnemy;
class LevelManager;
class PlayerManager;
class PoolManager;
class WaveManager;

class EnemyManager : public eng::Component, public IService {
public:
    eng::Event<AEnemy*> onDie;

    void Visit(eng::Fields& f) override;
    eng::Routine Init(ProgressCallback progress) override;

    void Spawn(EnemyType type);
    void OnEnemyDie(AEnemy* enemy);
    void OnGoldDestination(int amount);
    // Stops every enemy of the level (back to its pool) and clears the counts.
    void Restart();

    int SpawnedCount() const { return spawnedEnemiesCount; }
    int KilledCount() const { return killedEnemiesCount; }
    const std::vector<eng::Ref<AEnemy>>& Enemies() const { return enemies; }

    eng::Vec3 spawnPoint;
    eng::Ref<eng::Transform> resourcesDestination;

private:
    void CheckWin();

    PoolManager* poolManager = nullptr;
    LevelManager* levelManager = nullptr;
    WaveManager* waveManager = nullptr;
    PlayerManager* playerManager = nullptr;
    std::vector<eng::Ref<AEnemy>> enemies;
    int spawnedEnemiesCount = 0;
    int killedEnemiesCount = 0;
};
