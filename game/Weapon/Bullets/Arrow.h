// A bullet that flies an arc from the fire point to its target in 1 / movementSpeed seconds,
// bending toward the target while it moves and pointing its up axis along the flight. After a
// flight without a hit it rests on the target point, collider off, until its lifetime ends.
#pragma once
#include "game/Weapon/Bullets/ABullet.h"

class Arrow : public ABullet {
public:
    void Init(eng::GameObject* instigator, eng::LayerMask targetMask, eng::Transform* startPoint,
              eng::Transform* targetPoint, eng::Vec2 direction, float damage) override;

    // The arc point at share t of the flight: the straight line at t (clamped to 0..1), raised by
    // height × sin(π t).
    static eng::Vec2 CalculateParabolicPosition(eng::Vec2 start, eng::Vec2 end, float height, float t);
    // Unit direction of the arc at t; zero where it has none.
    static eng::Vec2 CalculateVelocity(eng::Vec2 start, eng::Vec2 end, float height, float t);

    float Height() const { return height; }
    float Time() const { return time; }

protected:
    void Movement() override;

private:
    float height = 0;
    float time = 0;
    eng::Vec3 startPosition;
    eng::Vec3 targetPosition;
};
