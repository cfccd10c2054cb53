/*
 * Turns a strike into a bullet's flight: PerformAttack takes a bullet from the pool, aims from the
 * fire point and launches it. The damage comes back later through the bullet's onDealDamage, which
 * Launch relays to the weapon's own event.
 */
#include "game/Weapon/Ranged/RangedWeapon.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "game/Manager/PoolManager.h"
#include "game/Manager/ServicesManager.h"
#include "game/Weapon/Bullets/ABullet.h"

SWARM_COMPONENT_AS(VornWeapon::RangedWeapon, RangedWeapon);

namespace VornWeapon {

namespace {
constexpr float kMinDirectionLength = 0.00001f;
}

void RangedWeapon::Visit(eng::Fields& f) {
    AWeapon::Visit(f);
    f.Field("bulletID", bulletID);
    f.Field("firePoint", firePoint);
}

eng::Transform* RangedWeapon::FirePoint() const {
    eng::Transform* point = firePoint.Get();
    // An unset or destroyed fire point falls back to the weapon's own transform, so callers can
    // use the result without a null check.
    return point ? point : &GetTransform();
}

PoolManager* RangedWeapon::Pool() {
    // An empty reference is looked up again on the next call, so a failed fetch is not final.
    if (!pool) pool = ServicesManager::Instance->Get<PoolManager>();
    return pool.Get();
}

ABullet* RangedWeapon::TakeBullet() {
    PoolManager* manager = Pool();
    ABullet* bullet = manager ? manager->GetBullet(bulletID) : nullptr;
    if (!bullet && !reportedMissingPool) {
        reportedMissingPool = true;
        eng::Log::Error(TypeName() + " on '" + GetGameObject().Path() + "': no bullet pool holds the id \"" +
                        bulletID + "\"; its shots are skipped");
    }
    return bullet;
}

eng::Vec2 RangedWeapon::DirectionTo(const eng::Transform& target) const {
    eng::Vec3 v = target.Position() - FirePoint()->Position();
    float length = v.Length();
    // The length includes depth, which is dropped only afterwards. An offset of (3, 0, 4) has
    // length 5 and gives (0.6, 0), so a difference in z shortens the plane vector.
    return length > kMinDirectionLength ? (v / length).XY() : eng::Vec2{};
}

void RangedWeapon::Launch(ABullet& bullet, eng::Transform* aimed, eng::Vec2 direction, float damage) {
    bullet.Init(&GetGameObject(), targetMask, FirePoint(), aimed, direction, damage);
    // The bullet keeps the aimed transform for its flight and drops this relay when it ends; two
    // pointers keep the relay inside std::function's own storage.
    ABullet* shot = &bullet;
    // The target is read when the damage arrives, so listeners get null if it was destroyed during
    // the flight.
    bullet.onDealDamage.AddListener([this, shot](float dealt) { onDealingDamage.Invoke(shot->TargetPoint(), dealt); },
                                    this);
}

void RangedWeapon::PerformAttack(eng::Transform* target) {
    ABullet* bullet = TakeBullet();
    // Attack has already cleared the reload, so a shot without a bullet still costs one, and its
    // sound and onAttack still follow.
    if (!bullet) return;
    Launch(*bullet, target, DirectionTo(*target), props.Damage());
}

}  // namespace VornWeapon
