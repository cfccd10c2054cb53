/*
 * Loads a wave's numbers and checks them as they come in. Problems collects everything it finds
 * instead of stopping at the first fault. Visit passes each entry to Fields, in load mode only and
 * after all fields have been read.
 */
#include "game/Data/WaveLevelData.h"

#include <cmath>

#include "engine/content/Fields.h"

SWARM_DATA(WaveLevelData);

void EnemyWaveProperties::Visit(eng::Fields& f) {
    f.Field("Enemy", Enemy);
    f.Field("Probability", Probability);
}

void WaveLevelData::Visit(eng::Fields& f) {
    f.Field("Enemies", Enemies);
    f.Field("WaitTime", WaitTime);
    f.Field("MinEnemiesCount", MinEnemiesCount);
    f.Field("MaxEnemiesCount", MaxEnemiesCount);
    f.Field("MinSpawnTime", MinSpawnTime);
    f.Field("MaxSpawnTime", MaxSpawnTime);
    if (f.GetMode() != eng::Fields::Mode::Load) return;
    for (const std::string& problem : Problems()) f.Error(problem);
}

std::vector<std::string> WaveLevelData::Problems() const {
    std::vector<std::string> problems;
    if (Enemies.empty()) problems.push_back("Enemies: the mix is empty");
    // The negated comparison also catches NaN, for which >= is false, and isfinite rejects
    // infinity. The index in the message points the author to the entry.
    for (size_t i = 0; i < Enemies.size(); ++i)
        if (!(Enemies[i].Probability >= 0) || !std::isfinite(Enemies[i].Probability))
            problems.push_back("Enemies[" + std::to_string(i) + "].Probability: must be a number from 0 to 100");
    if (MinEnemiesCount < 0) problems.push_back("MinEnemiesCount: must not be negative");
    // Equal bounds pass and give a fixed count; 6 against 5 is reported.
    if (MinEnemiesCount > MaxEnemiesCount)
        problems.push_back("MinEnemiesCount " + std::to_string(MinEnemiesCount) + " is above MaxEnemiesCount " +
                           std::to_string(MaxEnemiesCount));
    if (!(WaitTime >= 0)) problems.push_back("WaitTime: must not be negative");
    if (!(MinSpawnTime >= 0)) problems.push_back("MinSpawnTime: must not be negative");
    if (MinSpawnTime > MaxSpawnTime) problems.push_back("MinSpawnTime is above MaxSpawnTime");
    return problems;
}
