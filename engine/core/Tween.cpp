#include "engine/core/Tween.h"

#include <algorithm>

namespace eng {

namespace {
// The same slack as the timed waits: 48 frames of 1/60 s make 0.8 s.
constexpr double kTimeSlack = 1e-6;
}  // namespace

float Ease::Linear(float share) { return std::clamp(share, 0.0f, 1.0f); }

float Ease::Unclamped(float share) { return share; }

Routine RunTween(Tween tween) {
    auto value = [&tween](double elapsed) {
        float share = static_cast<float>(elapsed / tween.duration);
        return tween.easing ? tween.easing(share) : Ease::Linear(share);
    };
    // Summed in double so that 60 frames of 1/60 s make one second.
    double elapsed = tween.elapsed;
    while (elapsed + kTimeSlack < tween.duration) {
        if (tween.sampleBeforeStep && tween.onUpdate) tween.onUpdate(value(elapsed));
        elapsed += Time::Delta(tween.clock);
        if (!tween.sampleBeforeStep && tween.onUpdate) tween.onUpdate(value(elapsed));
        co_await NextFrame{};
    }
    if (tween.onComplete) tween.onComplete();
}

}  // namespace eng
