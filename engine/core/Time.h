// The world's clock and the static Time accessors that game code reads. Real delta is capped at
// 0.1 s; game delta = real delta x time scale; physics runs in fixed steps of game time.
// Two clocks: game time (scaled, stands still at scale 0) and real time. Waits, timed calls,
// tweens, animators and particle systems each name the one they run on; game time by default.
#pragma once
#include <cstdint>

namespace eng {

// Where in the frame the world is; waits record it so that "end of frame" and "next frame"
// mean the same thing wherever they are asked for.
enum class FramePhase : int {
    Outside = 0,
    Input,
    Time,
    Fixed,
    Start,
    Update,
    Timers,
    Routines,
    Animation,
    LateUpdate,
    Render,
    EndOfFrame,
    Cleanup,
};

enum class ClockKind : uint8_t { Game, Real };

struct Clock {
    double time = 0;          // game seconds since the world began
    double realTime = 0;      // real seconds since the world began
    double fixedTime = 0;     // game seconds of completed fixed steps
    double fixedAccumulator = 0;
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    float fixedDeltaTime = 0.02f;
    float maxDeltaTime = 0.1f;
    float timeScale = 1;
    int64_t frame = 0;
    FramePhase phase = FramePhase::Outside;
    bool inFixedStep = false;

    double Now(ClockKind clock) const { return clock == ClockKind::Real ? realTime : time; }
};

// Reads the current world's clock. Valid while a World exists.
struct Time {
    static float DeltaTime();          // fixed step inside fixed updates
    static float UnscaledDeltaTime();
    static float FixedDeltaTime();
    static double GameTime();
    static double RealTime();
    static float TimeScale();
    static void SetTimeScale(float scale);
    static int64_t FrameCount();
    // The frame's delta and the seconds since the world began, on either clock.
    static float Delta(ClockKind clock);
    static double Now(ClockKind clock);
};

}  // namespace eng
