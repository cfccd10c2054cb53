// A ranged weapon that fires a burst of weaker pellets spread over a small angle, one after
// another: the first inside the strike, the rest on later frames.
#pragma once
#include "game/Weapon/Ranged/RangedWeapon.h"

namespace VornWeapon {

class ShotgunWeapon : public RangedWeapon {
public:
    void Visit(eng::Fields& f) override;

protected:
    void PerformAttack(eng::Transform* target) override;

private:
    eng::Routine PerformRoutine(eng::Ref<eng::Transform> target, int bulletsCount, float damage);

    // The pellet count is drawn from min inclusive to max exclusive.
    int minBulletsCount = 5;
    int maxBulletsCount = 7;
    // Full width of the spread, degrees.
    float spreadAngle = 15;
    float minTimeBetweenBullets = 0;
    float maxTimeBetweenBullets = 0;
};

}  // namespace VornWeapon
