// The hero record of a tower.
#include "game/Player/HeroData.h"

#include <utility>

HeroData::HeroData(std::optional<std::string> id, int stage) : id(std::move(id)), stage(stage) {}
