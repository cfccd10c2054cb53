// Holds the one profile of the run: loads it from the key-value store at start-up ("player_data")
// and writes it back, flushing the store to disk, whenever a caller asks.
#pragma once
#include <memory>
#include <string>

#include "game/Manager/IService.h"
#include "game/Player/PlayerData.h"

class SaveManager : public IService {
public:
    eng::Routine Init(ProgressCallback progress) override;

    PlayerData* LoadPlayer();
    void SavePlayer();

    PlayerData* Player() const { return player.get(); }

private:
    std::unique_ptr<PlayerData> player;
    const std::string saveKey = "player_data";
};
