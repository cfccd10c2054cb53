/*
 * Fades a sprite from one colour to another, once or back and forth. Progress lives in timer and
 * reverse rather than in the routine, so a fade stopped by OnDisable continues from the same point
 * and direction when OnEnable starts a new one.
 */
#include "game/Components/SpriteColorAnimationComponent.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/content/Fields.h"
#include "engine/core/Tween.h"
#include "engine/render/SpriteRenderer.h"

SWARM_COMPONENT(SpriteColorAnimationComponent);

void SpriteColorAnimationComponent::Visit(eng::Fields& f) {
    f.Field("spriteRenderer", spriteRenderer);
    f.Field("startColor", startColor);
    f.Field("targetColor", targetColor);
    f.Field("duration", duration);
    f.Field("loop", loop);
}

void SpriteColorAnimationComponent::OnStart() {
    begun = true;
    fade = StartRoutine(FadeRoutine());
}

void SpriteColorAnimationComponent::OnEnable() {
    // The begun flag leaves the first start to OnStart, and the running check prevents two fades
    // from driving one sprite.
    if (begun && !IsRunning(fade)) fade = StartRoutine(FadeRoutine());
}

void SpriteColorAnimationComponent::OnDisable() { StopRoutine(fade); }

eng::Routine SpriteColorAnimationComponent::FadeRoutine() {
    for (;;) {
        if (duration > 0) {
            co_await eng::RunTween({.duration = duration,
                                    .elapsed = timer,
                                    .onUpdate = [this](float share) {
                                        // Saved as seconds for the next start: a share of 0.25 in
                                        // a 2 second fade stores 0.5.
                                        timer = share * duration;
                                        Show(share);
                                    }});
        } else {
            // A fade of no length is at its end at once, once a frame.
            Show(1);
            // Without this wait a looping fade of zero length would spin forever within one frame.
            co_await eng::NextFrame{};
        }
        if (!loop) co_return;
        // The next pass starts from zero with the colours swapped, so the loop has no jump.
        timer = 0;
        reverse = !reverse;
    }
}

void SpriteColorAnimationComponent::Show(float share) {
    eng::Color from = reverse ? targetColor : startColor;
    eng::Color to = reverse ? startColor : targetColor;
    if (spriteRenderer) spriteRenderer->SetColor(from + (to - from) * share);
}
