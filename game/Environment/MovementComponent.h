// Scenery that drifts along its own x axis at a speed picked once from [minSpeed, maxSpeed] and
// jumps back to where it started after moveDistance, for endless clouds, birds and dust.
#pragma once
#include "engine/core/Component.h"

class MovementComponent : public eng::Component {
public:
    void Visit(eng::Fields& f) override;
    void OnStart() override;
    void OnUpdate() override;

    float Speed() const { return speed; }

private:
    float minSpeed = 2;
    float maxSpeed = 2;
    float moveDistance = 10;
    float speed = 2;
    eng::Vec3 startPosition;
};
