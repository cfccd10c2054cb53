// The loading-step wait: the common tail of most service Init routines. Waits a random 0.1-0.3 s
// of game time, reporting elapsed/duration every frame (not limited at 1), then optionally 1.
#pragma once
#include <string>

#include "game/Manager/IService.h"

eng::Routine LoadingStepWait(ProgressCallback progress, std::string key, bool reportOne);
