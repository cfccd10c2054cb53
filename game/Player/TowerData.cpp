// The tower record of the profile.
#include "game/Player/TowerData.h"

#include <utility>

TowerData::TowerData(std::optional<std::string> id, int positionId, std::shared_ptr<HeroData> hero)
    : id(std::move(id)), positionId(positionId), hero(std::move(hero)) {}
