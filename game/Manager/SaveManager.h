// Holds the one profile of the run: loads it from the key-value store at start-up ("player_data")
// and writes it back, flushing the store to disk, whenever a caller asks. A text that cannot be
// read, or one the reader had to repair, is kept aside before anything overwrites it.
#pragma once
#include <memory>
#include <string>

#include "game/Manager/IService.h"
#include "game/Player/PlayerData.h"

namespace eng {
class KeyValueStore;
}

class SaveManager : public IService {
public:
    eng::Routine Init(ProgressCallback progress) override;

    PlayerData* LoadPlayer();
    void SavePlayer();

    PlayerData* Player() const { return player.get(); }

private:
    // Stores text under "player_data.<why>.<ticks>" and saves; returns that key.
    std::string KeepAside(eng::KeyValueStore& store, const std::string& why, const std::string& text) const;

    std::unique_ptr<PlayerData> player;
    const std::string saveKey = "player_data";
};
