/*
 * Remembers the hand's scale at start and multiplies it by a sine-driven factor each frame, so the
 * factors never compound.
 */
#include "game/Components/HandPointerComponent.h"

#include <cmath>

#include "engine/content/ComponentRegistry.h"
#include "engine/content/Fields.h"
#include "engine/core/Time.h"

SWARM_COMPONENT(HandPointerComponent);

void HandPointerComponent::Visit(eng::Fields& f) {
    f.Field("handTransform", handTransform);
    f.Field("minScale", minScale);
    f.Field("maxScale", maxScale);
    f.Field("speed", speed);
}

void HandPointerComponent::OnStart() {
    if (handTransform) initialScale = handTransform->LocalScale();
}

void HandPointerComponent::OnUpdate() {
    if (!handTransform) return;
    float t = static_cast<float>(eng::Time::GameTime());
    // The midpoint plus or minus half the range: 0.8 and 1.2 give 1 plus or minus 0.2.
    float factor = (maxScale + minScale) / 2 + std::sin(t * speed) * (maxScale - minScale) / 2;
    handTransform->SetLocalScale(initialScale * factor);
}
