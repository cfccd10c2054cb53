// Authored data of one wave: the weighted mix of enemy kinds, the pause before the first spawn,
// the enemy count range (upper bound excluded unless equal) and the pause range after each spawn
// (both bounds included). Read-only at run time.
#pragma once
#include <string>
#include <vector>

#include "engine/content/DataRegistry.h"
#include "game/Enemy/EnemyType.h"

struct EnemyWaveProperties {
    EnemyType Enemy = EnemyType::Larva;
    // A relative weight, authored from 0 to 100.
    float Probability = 0;
    void Visit(eng::Fields& f);
};

class WaveLevelData : public eng::DataAsset {
public:
    void Visit(eng::Fields& f) override;

    // What is wrong with the authored numbers ("" when sound); `where` names the asset.
    std::vector<std::string> Problems() const;

    std::vector<EnemyWaveProperties> Enemies;
    float WaitTime = 0;
    int MinEnemiesCount = 0;
    int MaxEnemiesCount = 0;
    float MinSpawnTime = 0;
    float MaxSpawnTime = 0;
};
