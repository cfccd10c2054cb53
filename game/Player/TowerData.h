// One built tower as the profile keeps it. Towers are told apart by record, not by fields:
// the tower column and its items hold the same shared record and edit it in place.
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/Player/HeroData.h"
#include "game/Player/UnknownMember.h"

class TowerData {
public:
    TowerData(std::optional<std::string> id, int positionId, std::shared_ptr<HeroData> hero);

    std::optional<std::string> id;   // "tower_{n}"; null when the text has none
    int positionId;                  // place in the column, 0..4
    std::shared_ptr<HeroData> hero;  // null while the tower has no hero
    std::vector<UnknownMember> unknownMembers;
};
