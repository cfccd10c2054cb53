// A walker: heads left towards the towers, jumps when something stands in its way ("JumpInvoke")
// and makes the walker underneath it back off ("MoveBackInvoke") so that piles come apart.
#pragma once
#include "engine/core/Math.h"
#include "game/Enemy/AEnemy.h"

class MeleeEnemy : public AEnemy {
public:
    void Visit(eng::Fields& f) override;
    void Init(eng::Transform* target = nullptr) override;
    void DeInit() override;
    // Adds `time` seconds of backing off.
    void SetBackSpeed(float time) { moveBackTime += time; }
    float MoveBackTime() const { return moveBackTime; }

protected:
    void Move() override;

private:
    void JumpInvoke();
    void MoveBackInvoke();
    void Jump();

    float jumpSpeed = 5;
    float backMovementSpeed = 1;
    eng::Vec3 offset;
    eng::Vec3 slipperOffset;
    eng::LayerMask groundLayer;
    float moveBackTime = 0;
};
