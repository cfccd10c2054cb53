/*
 * Moves its object along its own x axis and puts it back once it is moveDistance away from
 * startPosition, which OnStart must have recorded first.
 */
#include "game/Environment/MovementComponent.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/content/Fields.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

SWARM_COMPONENT(MovementComponent);

void MovementComponent::Visit(eng::Fields& f) {
    f.Field("minSpeed", minSpeed);
    f.Field("maxSpeed", maxSpeed);
    f.Field("moveDistance", moveDistance);
}

void MovementComponent::OnStart() {
    startPosition = GetTransform().Position();
    speed = eng::Random::Range(minSpeed, maxSpeed);
}

void MovementComponent::OnUpdate() {
    eng::Transform& t = GetTransform();
    t.Translate({speed * eng::Time::DeltaTime(), 0, 0}, eng::Space::Self);
    // Overshoot is dropped: with moveDistance 10, a step ending 10.03 away restarts at exactly
    // startPosition.
    if (eng::Vec3::Distance(startPosition, t.Position()) >= moveDistance) t.SetPosition(startPosition);
}
