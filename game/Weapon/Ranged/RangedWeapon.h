// A weapon that fires one pooled bullet from its fire point at the target, and reports the
// bullet's damage as dealt to the target it aimed at.
#pragma once
#include <string>

#include "game/Weapon/AWeapon.h"

class ABullet;
class PoolManager;

namespace VornWeapon {

class RangedWeapon : public AWeapon {
public:
    void Visit(eng::Fields& f) override;

    const std::string& BulletID() const { return bulletID; }
    eng::Transform* FirePoint() const;

protected:
    void PerformAttack(eng::Transform* target) override;

    // The pool manager, fetched from the service registry at the first shot.
    PoolManager* Pool();
    // A bullet of bulletID, or nullptr (reported once per weapon) when no pool holds that id.
    ABullet* TakeBullet();
    // Unit direction from the fire point toward the target in three dimensions, as a plane
    // vector; zero when the two stand on one spot.
    eng::Vec2 DirectionTo(const eng::Transform& target) const;
    // Launches a bullet and relays its damage as dealt to `aimed`.
    void Launch(ABullet& bullet, eng::Transform* aimed, eng::Vec2 direction, float damage);

    std::string bulletID;
    eng::Ref<eng::Transform> firePoint;

private:
    eng::Ref<PoolManager> pool;
    bool reportedMissingPool = false;
};

}  // namespace VornWeapon
