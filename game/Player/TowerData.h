// One built tower as the profile keeps it. Towers are told apart by record, not by fields:
// the tower column and its items hold the same shared record and edit it in place.
#pragma once
#include <memory>
#include <string>

#include "game/Player/HeroData.h"

class TowerData {
public:
    TowerData(std::string id, int positionId, std::shared_ptr<HeroData> hero);

    std::string id;                  // "tower_{n}"
    int positionId;                  // place in the column, 0..4
    std::shared_ptr<HeroData> hero;  // null while the tower has no hero
};
