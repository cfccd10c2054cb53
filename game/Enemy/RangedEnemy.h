// A walker that stops once its tower is within its attack range (checked every 0.5 s).
#pragma once
#include "game/Enemy/AEnemy.h"

class RangedEnemy : public AEnemy {
public:
    void Visit(eng::Fields& f) override;
    void Init(eng::Transform* target = nullptr) override;
    void DeInit() override;
    bool IsAttackingDistance() const { return isAttackingDistance; }

protected:
    void Move() override;

private:
    void CheckDistanceInvoker();

    float attackRange = 3;
    bool isAttackingDistance = false;
};
