// The hero standing on a tower, as the profile keeps it.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "game/Player/UnknownMember.h"

class HeroData {
public:
    HeroData(std::optional<std::string> id, int stage);

    std::optional<std::string> id;  // hero id such as "melee_1"; null when the text has none
    int stage;                      // upgrade stage, from 0
    std::vector<UnknownMember> unknownMembers;
};
