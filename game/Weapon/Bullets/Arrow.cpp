/*
 * Moves an arrow along a sine arc, with time as the share of the flight from 0 to 1. Init fixes
 * the start and the height; Movement advances the share, refreshes the end point from the living
 * target and places the arrow anew from these values, so no error builds up between frames.
 */
#include "game/Weapon/Bullets/Arrow.h"

#include <algorithm>
#include <cmath>

#include "engine/content/ComponentRegistry.h"
#include "engine/core/Time.h"
#include "engine/physics/CircleCollider2D.h"

SWARM_COMPONENT(Arrow);

namespace {
// Flights longer than this arc a third of their length high; shorter ones a fixed 1.5.
constexpr float kLowArcDistance = 3.0f;
constexpr float kLowArcHeight = 1.5f;
constexpr float kVelocityStep = 0.01f;
constexpr float kMinVelocityLength = 0.00001f;
}  // namespace

void Arrow::Init(eng::GameObject* by, eng::LayerMask mask, eng::Transform* start, eng::Transform* target,
                 eng::Vec2 dir, float dmg) {
    ABullet::Init(by, mask, start, target, dir, dmg);
    startPosition = start ? start->Position() : GetTransform().Position();
    targetPosition = target ? target->Position() : startPosition;
    time = 0;
    float distance = eng::Vec2::Distance(startPosition.XY(), targetPosition.XY());
    // A shot over 6 units rises 2 at mid-flight, one over 2 units rises 1.5. The height stays as
    // launched even if the target then moves away.
    height = distance > kLowArcDistance ? distance / 3 : kLowArcHeight;
    // The previous flight of this pooled arrow may have ended with the collider switched off.
    if (circleCollider2d) circleCollider2d->SetEnabled(true);
}

void Arrow::Movement() {
    time += eng::Time::DeltaTime() * movementSpeed;
    // Once the target is gone, its last known position remains the end point.
    if (eng::Transform* target = targetPoint.Get()) targetPosition = target->Position();
    if (time > 1) {
        // Holding the share at 1 keeps the arrow on the end point; beyond it the sine would pull
        // it below.
        time = 1;
        if (circleCollider2d) circleCollider2d->SetEnabled(false);
    }
    eng::Transform& t = GetTransform();
    eng::Vec2 p = CalculateParabolicPosition(startPosition.XY(), targetPosition.XY(), height, time);
    t.SetPosition(eng::Vec3{p.x, p.y, t.Position().z});
    // On arrival the rotation of the last frame in flight is kept.
    if (time < 1) {
        eng::Vec2 v = CalculateVelocity(startPosition.XY(), targetPosition.XY(), height, time);
        if (v != eng::Vec2{})
            t.SetRotation(eng::Quat::LookRotation(eng::Vec3{0, 0, 1}, eng::Vec3{v.x, v.y, 0}));
    }
}

eng::Vec2 Arrow::CalculateParabolicPosition(eng::Vec2 start, eng::Vec2 end, float height, float t) {
    float s = std::clamp(t, 0.0f, 1.0f);
    eng::Vec2 p = start + (end - start) * s;
    // The sine takes the unclamped t. CalculateVelocity samples 0.01 ahead, so near the end, at t
    // = 0.995, the second sample lies at 1.005: the line has stopped but the height dips below
    // zero, and the arrow still points downward.
    p.y += height * std::sin(eng::kPi * t);
    return p;
}

eng::Vec2 Arrow::CalculateVelocity(eng::Vec2 start, eng::Vec2 end, float height, float t) {
    eng::Vec2 d = CalculateParabolicPosition(start, end, height, t + kVelocityStep) -
                  CalculateParabolicPosition(start, end, height, t);
    float length = d.Length();
    return length > kMinVelocityLength ? d / length : eng::Vec2{};
}
