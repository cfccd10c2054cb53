// Tween: a value that runs from 0 to 1 over a duration on a clock, shaped by an easing, handed to
// onUpdate once per frame; onComplete follows when the duration has passed. It runs as a routine,
// so it belongs to the component that starts it and stops with it (handle, StopAllRoutines,
// deactivation, destruction), and another routine can wait for it:
//
//   StartRoutine(RunTween({.duration = 0.5f, .onUpdate = [this](float v) { SetAlpha(v); }}));
//   co_await RunTween({.duration = 1, .clock = ClockKind::Real, .onUpdate = ...});
//
// The first step runs at once, then one a frame, each adding the clock's frame delta (the last
// one of the frame it is started in, first): a game-time tween stands still while the time scale
// is 0. A step ends the tween instead once the elapsed time has reached the duration, so
// onComplete comes the frame after the last update. A duration <= 0 completes at once without an
// update.
#pragma once
#include <functional>

#include "engine/core/Routine.h"
#include "engine/core/Time.h"

namespace eng {

// Maps the share of the duration passed (0..1, and above 1 on the last step) to the value.
using Easing = std::function<float(float share)>;

namespace Ease {
// The share held to 0..1: the default.
float Linear(float share);
// The share as it is, above 1 on the last step (progress reports).
float Unclamped(float share);
}  // namespace Ease

struct Tween {
    float duration = 0;
    Easing easing;  // Ease::Linear when empty
    ClockKind clock = ClockKind::Game;
    // Each update shows the value at the start of its step, before the frame's delta is added:
    // the first update is the start value and the end value is never shown.
    bool sampleBeforeStep = false;
    // Seconds already run when it starts (to resume a tween that was stopped).
    double elapsed = 0;
    std::function<void(float value)> onUpdate;
    std::function<void()> onComplete;
};

Routine RunTween(Tween tween);

}  // namespace eng
