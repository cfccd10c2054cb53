#include "game/Weapon/Ranged/ShotgunWeapon.h"

#include <algorithm>
#include <cmath>

#include "engine/content/ComponentRegistry.h"
#include "engine/content/Fields.h"
#include "engine/core/Random.h"
#include "game/Weapon/Bullets/ABullet.h"

SWARM_COMPONENT_AS(VornWeapon::ShotgunWeapon, ShotgunWeapon);

namespace VornWeapon {

namespace {
// Counter-clockwise for positive degrees.
eng::Vec2 Turned(eng::Vec2 v, float degrees) {
    float r = degrees * eng::kDeg2Rad;
    float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}
}  // namespace

void ShotgunWeapon::Visit(eng::Fields& f) {
    RangedWeapon::Visit(f);
    f.Field("minBulletsCount", minBulletsCount);
    f.Field("maxBulletsCount", maxBulletsCount);
    f.Field("spreadAngle", spreadAngle);
    f.Field("minTimeBetweenBullets", minTimeBetweenBullets);
    f.Field("maxTimeBetweenBullets", maxTimeBetweenBullets);
}

void ShotgunWeapon::PerformAttack(eng::Transform* target) {
    Pool();
    int count = eng::Random::Range(minBulletsCount, maxBulletsCount);
    if (count <= 0) return;
    StartRoutine(PerformRoutine(eng::Ref<eng::Transform>(target), count, props.Damage() / count));
}

// Bursts overlap when strikes come faster than their pellets; each ends with the weapon's object.
eng::Routine ShotgunWeapon::PerformRoutine(eng::Ref<eng::Transform> target, int bulletsCount, float damage) {
    float half = spreadAngle / 2;
    for (int i = 0; i < bulletsCount; ++i) {
        // Every pellet aims at where the target stands now; with the target gone the burst ends.
        eng::Transform* aimed = target.Get();
        if (!aimed) co_return;
        eng::Vec2 direction = Turned(DirectionTo(*aimed), eng::Random::Range(-half, half));
        ABullet* bullet = TakeBullet();
        if (!bullet) co_return;
        Launch(*bullet, aimed, direction, damage);
        co_await eng::WaitForSeconds{eng::Random::Range(minTimeBetweenBullets, maxTimeBetweenBullets)};
    }
}

}  // namespace VornWeapon
