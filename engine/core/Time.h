// The world's clock and the static Time accessors that game code reads. Real delta is capped at
// 0.1 s; game delta = real delta x time scale; physics runs in fixed steps of game time.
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
};

}  // namespace eng
