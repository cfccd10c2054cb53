// The profile record as the compact JSON text stored under "player_data", and back.
#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "game/Player/PlayerData.h"

struct PlayerDataReadResult {
    std::optional<PlayerData> player;  // empty when the text is not a profile
    std::string error;                 // why, when player is empty
    bool repaired = false;             // the record differs from what the text says (see the log)
};

class PlayerDataJson {
public:
    // No spaces, members in field order; a tower without hero has "hero":null.
    static std::string Write(const PlayerData& player);
    // Never throws. Members match by exact name, else ignoring case; unknown ones are kept with
    // the record and absent ones keep the values of PlayerData(0). Only a text that is not a JSON
    // object is not a profile. Repairs, each with an error line: a value that cannot be read is
    // left out, negative levels and stages read as 0, a tower off the column (outside 0..4, or on
    // a place already taken) moves to the lowest free place, and towers beyond five are left out.
    static PlayerDataReadResult Read(std::string_view text);
};
