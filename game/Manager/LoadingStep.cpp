#include "game/Manager/LoadingStep.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"

eng::Routine LoadingStepWait(ProgressCallback progress, std::string key, bool reportOne) {
    float duration = eng::Random::Range(0.1f, 0.3f);
    float elapsed = 0;
    while (elapsed < duration) {
        elapsed += eng::Time::DeltaTime();
        if (progress) progress(elapsed / duration, key);
        co_await eng::NextFrame{};
    }
    if (reportOne && progress) progress(1.0f, key);
}
