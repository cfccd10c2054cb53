// The authored names of the two clocks, for the "clock" field of animators and particle systems:
// "Game" (scaled, stands still at time scale 0; the default) or "Real".
#pragma once
#include "engine/content/Fields.h"
#include "engine/core/Time.h"

SWARM_ENUM_NAMES(eng::ClockKind, {eng::ClockKind::Game, "Game"}, {eng::ClockKind::Real, "Real"});
