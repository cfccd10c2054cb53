/*
 * Binds a level's authored fields and resolves its wave references into a new vector on each call.
 */
#include "game/Data/LevelData.h"

#include "engine/content/Fields.h"

SWARM_DATA(LevelData);

void LevelData::Visit(eng::Fields& f) {
    f.Field("StartCoins", StartCoins);
    f.Field("AmbientID", AmbientID);
    f.Field("MenuMusicID", MenuMusicID);
    f.Field("GameMusicID", GameMusicID);
    f.Field("WavesProperties", WavesProperties);
    f.Field("AbilitiesProperties", AbilitiesProperties);
}

std::vector<std::shared_ptr<WaveLevelData>> LevelData::Waves() const {
    std::vector<std::shared_ptr<WaveLevelData>> waves;
    // A skipped wave leaves no gap, so positions in the result can differ from those in
    // WavesProperties.
    for (const auto& ref : WavesProperties)
        if (auto wave = ref.Get()) waves.push_back(std::move(wave));
    return waves;
}
