/*
 * Forwards each static Time call to the clock of the current World, looked up anew on every call,
 * so nothing is kept here between calls.
 */
#include "engine/core/Time.h"

#include "engine/core/World.h"

namespace eng {
namespace {
Clock& C() { return World::Current()->GetClock(); }
}  // namespace

float Time::DeltaTime() { return C().inFixedStep ? C().fixedDeltaTime : C().deltaTime; }
float Time::UnscaledDeltaTime() { return C().unscaledDeltaTime; }
float Time::FixedDeltaTime() { return C().fixedDeltaTime; }
double Time::GameTime() { return C().time; }
double Time::RealTime() { return C().realTime; }
float Time::TimeScale() { return C().timeScale; }
// A negative scale is stored as 0: game time can stand still but not run backwards.
void Time::SetTimeScale(float scale) { C().timeScale = scale < 0 ? 0 : scale; }
int64_t Time::FrameCount() { return C().frame; }
float Time::Delta(ClockKind clock) { return clock == ClockKind::Real ? UnscaledDeltaTime() : DeltaTime(); }
double Time::Now(ClockKind clock) { return clock == ClockKind::Real ? C().realTime : C().time; }

}  // namespace eng
