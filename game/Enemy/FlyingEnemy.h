// A flier: heads straight for the top tower (plus an offset and a random shift drawn per spawn)
// by moving its position, not its body; without a target it flies off to the left.
#pragma once
#include "engine/core/Math.h"
#include "game/Enemy/AEnemy.h"

class FlyingEnemy : public AEnemy {
public:
    void Visit(eng::Fields& f) override;
    void Init(eng::Transform* target = nullptr) override;
    eng::Vec3 RandomOffset() const { return randomOffset; }

protected:
    void Move() override;
    void SearchTarget() override;

private:
    eng::Vec3 offset;
    eng::Vec3 randomOffset;
};
