/*
 * Carries a pooled projectile through one flight. Init places it and starts its lifetime, the
 * subclass's Movement carries it on, and a trigger contact goes to OnDestination, which deals the
 * damage and decides whether the flight is over. Contact and timeout both end in Destroy.
 */
#include "game/Weapon/Bullets/ABullet.h"

#include "engine/content/Fields.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Contact2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/Components/HealthComponent.h"
#include "game/Manager/PoolManager.h"
#include "game/Manager/ServicesManager.h"
#include "game/Weapon/WeaponSounds.h"

namespace {
// The circle around the touched object in which the hit looks for something to damage.
constexpr float kHitRadius = 0.5f;
}  // namespace

void ABullet::Visit(eng::Fields& f) {
    f.Field("ID", id);
    f.Field("range", range);
    f.Field("movementSpeed", movementSpeed);
    f.Field("destroyTime", destroyTime);
    f.Field("hitSoundID", hitSoundID);
    f.Field("takeDamageSoundID", takeDamageSoundID);
    f.Field("onDealDamage", onDealDamage);
}

void ABullet::OnCreate() {
    rigidbody2d = GetComponent<eng::Rigidbody2D>();
    circleCollider2d = GetComponent<eng::CircleCollider2D>();
    // Movement writes the transform directly, so physics forces must not move the body as well;
    // the trigger reports overlaps without blocking.
    if (rigidbody2d) rigidbody2d->SetBodyType(eng::BodyType::Kinematic);
    if (circleCollider2d) circleCollider2d->SetTrigger(true);
}

void ABullet::Init(eng::GameObject* by, eng::LayerMask mask, eng::Transform* start, eng::Transform* target,
                   eng::Vec2 dir, float dmg) {
    instigator = by;
    targetMask = mask;
    // Without a start the bullet keeps the place and rotation it already has.
    if (start) {
        GetTransform().SetPosition(start->Position());
        GetTransform().SetRotation(start->Rotation());
    }
    startPoint = start;
    targetPoint = target;
    direction = dir;
    damage = dmg;
    Schedule("Destroy", [this] { Destroy(); }, destroyTime);
}

void ABullet::OnTriggerEnter2D(const eng::Contact2D& contact) {
    if (contact.collider && OnDestination(*contact.collider)) Destroy();
}

bool ABullet::OnDestination(eng::Collider2D& collider) {
    eng::GameObject& touched = collider.GetGameObject();
    // Objects on other layers do not stop the bullet: false lets it fly on.
    if (!targetMask.Contains(touched.Layer())) return false;
    // What is damaged is the first target-layer collider near the touched object, which need not
    // be the one touched.
    eng::Collider2D* found = eng::Physics2D::OverlapCircle(touched.GetTransform().Position().XY(), kHitRadius, targetMask);
    // The search is centred on the touched object's position, not on the contact point, so a large
    // collider touched far from its centre may yield nothing. The bullet still ends, without
    // damage or sound.
    if (!found) return true;
    if (HealthComponent* health = found->GetComponent<HealthComponent>()) {
        // The instigator may have been destroyed during the flight, in which case null is passed.
        health->TakeDamage(instigator.Get(), damage);
        onDealDamage.Invoke(damage);
        WeaponSounds::Play(takeDamageSoundID);
    } else {
        WeaponSounds::Play(hitSoundID);
    }
    return true;
}

void ABullet::Destroy() {
    // Timer and listeners must be gone before the pool gets the bullet back. A leftover timer
    // would cut its next flight short, and a leftover relay would report that flight's damage to
    // the previous weapon.
    CancelAllScheduled();
    onDealDamage.RemoveAllListeners();
    if (!ServicesManager::Instance) return;
    if (PoolManager* pool = ServicesManager::Instance->Get<PoolManager>()) pool->ReturnBullet(this);
}
