#include "game/Components/SpriteColorAnimationComponent.h"

#include <algorithm>

#include "engine/content/ComponentRegistry.h"
#include "engine/content/Fields.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"

SWARM_COMPONENT(SpriteColorAnimationComponent);

void SpriteColorAnimationComponent::Visit(eng::Fields& f) {
    f.Field("spriteRenderer", spriteRenderer);
    f.Field("startColor", startColor);
    f.Field("targetColor", targetColor);
    f.Field("duration", duration);
    f.Field("loop", loop);
}

void SpriteColorAnimationComponent::OnUpdate() {
    timer += eng::Time::DeltaTime();
    // A fade of no length is at its end at once.
    float t = duration > 0 ? std::clamp(timer / duration, 0.0f, 1.0f) : 1.0f;
    eng::Color from = reverse ? targetColor : startColor;
    eng::Color to = reverse ? startColor : targetColor;
    if (spriteRenderer) spriteRenderer->SetColor(from + (to - from) * t);
    if (timer >= duration && loop) {
        timer = 0;
        reverse = !reverse;
    }
}
