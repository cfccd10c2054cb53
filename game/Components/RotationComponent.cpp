/*
 * Scales the turn by the frame time, so speed does not depend on frame rate: 45 degrees per second
 * completes a circle in 8 seconds.
 */
#include "game/Components/RotationComponent.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/content/Fields.h"
#include "engine/core/Time.h"

SWARM_COMPONENT(RotationComponent);

void RotationComponent::Visit(eng::Fields& f) { f.Field("rotationEuler", rotationEuler); }

void RotationComponent::OnUpdate() {
    GetTransform().Rotate(rotationEuler * eng::Time::DeltaTime(), eng::Space::Self);
}
