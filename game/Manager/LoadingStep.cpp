/*
 * Builds the short random wait that ends a service's Init and turns its elapsed share into
 * progress calls under one key.
 */
#include "game/Manager/LoadingStep.h"

#include "engine/core/Random.h"
#include "engine/core/Tween.h"

eng::Routine LoadingStepWait(ProgressCallback progress, std::string key, bool reportOne) {
    // Without a callback the wait still takes place, only silently.
    if (!progress) return eng::RunTween({.duration = eng::Random::Range(0.1f, 0.3f)});
    // The callbacks hold copies of progress and key, since the tween outlives this call.
    return eng::RunTween({.duration = eng::Random::Range(0.1f, 0.3f),
                          .easing = eng::Ease::Unclamped,
                          .onUpdate = [progress, key](float share) { progress(share, key); },
                          .onComplete = [progress, key, reportOne] {
                              if (reportOne) progress(1.0f, key);
                          }});
}
