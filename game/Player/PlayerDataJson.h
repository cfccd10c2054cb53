// The profile record as the compact JSON text stored under "player_data", and back.
#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "game/Player/PlayerData.h"

struct PlayerDataReadResult {
    std::optional<PlayerData> player;  // empty when the text is not a profile
    std::string error;                 // why, when player is empty
};

class PlayerDataJson {
public:
    // No spaces, members in field order; a tower without hero has "hero":null.
    static std::string Write(const PlayerData& player);
    // Never throws. Members match by exact name, else ignoring case; unknown ones are skipped and
    // absent ones keep the values of PlayerData(0). Negative levels and stages read as 0 and
    // towers off the column (position outside 0..4, or a place already taken) are dropped, each
    // with an error line.
    static PlayerDataReadResult Read(std::string_view text);
};
