// Authored data of one level: the start gold a win moves the player on with, its three audio ids,
// its waves in order and the ability stages that may be offered in it. Read-only at run time.
#pragma once
#include <string>
#include <vector>

#include "engine/content/Assets.h"
#include "engine/content/DataRegistry.h"
#include "game/Data/WaveLevelData.h"

class LevelData : public eng::DataAsset {
public:
    void Visit(eng::Fields& f) override;

    // The waves that load, in authored order (a wave asset that does not load is left out).
    std::vector<std::shared_ptr<WaveLevelData>> Waves() const;

    int StartCoins = 0;
    std::string AmbientID;
    std::string MenuMusicID;
    std::string GameMusicID;
    std::vector<eng::AssetRef<WaveLevelData>> WavesProperties;
    // Ability stages offered in this level; read by the ability offers once they exist.
    std::vector<eng::Json> AbilitiesProperties;
};
