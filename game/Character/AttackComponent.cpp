/*
 * Ties a weapon, an animator and a target search into one loop. Init hands the weapon its mask and
 * properties, links the two by events and schedules SearchTarget, which keeps refreshing the
 * weapon's target. OnUpdate then polls the weapon and requests the attack clip; the animator's
 * onAttack event comes back to call the weapon's Attack.
 */
#include "game/Character/AttackComponent.h"

#include <limits>

#include "engine/content/ComponentRegistry.h"
#include "engine/content/Fields.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "game/Character/AnimatorComponent.h"
#include "game/Weapon/AWeapon.h"

SWARM_COMPONENT(AttackComponent);

void AttackComponent::Visit(eng::Fields& f) {
    f.Field("Weapon", weapon);
    f.Field("animatorComponent", animatorComponent);
    f.Field("targetMask", targetMask);
}

void AttackComponent::Init(const WeaponProperties& properties) {
    VornWeapon::AWeapon* w = weapon.Get();
    AnimatorComponent* animator = animatorComponent.Get();
    if (!w || !animator) return;
    // The weapon is set up first because the clip speed is read back from its properties just
    // below.
    w->Init(targetMask, properties);
    animator->UpdateAttackClipSpeed(w->Props().Rate());
    animator->PlayIdle();
    eng::Ref<AnimatorComponent> animatorRef = animator;
    w->onAttackRateChanged.AddListener([animatorRef](float rate) {
        if (AnimatorComponent* a = animatorRef.Get()) a->UpdateAttackClipSpeed(rate);
    }, this);
    eng::Ref<VornWeapon::AWeapon> weaponRef = w;
    animator->onAttack.AddListener([weaponRef] {
        if (VornWeapon::AWeapon* wp = weaponRef.Get()) wp->Attack();
    }, this);
    ScheduleRepeating("EnemyTargeting", [this] { SearchTarget(); }, 1.0f, 0.5f);
}

void AttackComponent::DeInit() {
    if (VornWeapon::AWeapon* w = weapon.Get()) w->onAttackRateChanged.RemoveAllListeners();
    if (AnimatorComponent* a = animatorComponent.Get()) a->onAttack.RemoveAllListeners();
}

void AttackComponent::OnUpdate() {
    VornWeapon::AWeapon* w = weapon.Get();
    if (w && w->IsReloaded() && w->IsTargeted())
        if (AnimatorComponent* a = animatorComponent.Get()) a->PlayAttack();
}

void AttackComponent::SearchTarget() {
    VornWeapon::AWeapon* w = weapon.Get();
    if (!w) return;
    // The circle is centred on the weapon plus its offset, but distances are measured from the
    // hero, so the pick is the enemy closest to the hero, not to the circle's centre.
    eng::Vec3 wp = w->GetTransform().Position() + w->RangeOffset();
    eng::Vec3 self = GetTransform().Position();
    float best = std::numeric_limits<float>::infinity();
    eng::Transform* target = nullptr;
    eng::Physics2D::OverlapCircleAll({wp.x, wp.y}, w->Range(), found, targetMask);
    for (eng::Collider2D* c : found) {
        if (!c) continue;
        eng::Vec3 p = c->GetTransform().Position();
        float d = eng::Vec2::Distance({self.x, self.y}, {p.x, p.y});
        // Strictly less keeps the first of equals: distances 3, 2, 2 select the second collider.
        if (d < best) {
            best = d;
            target = &c->GetTransform();
        }
    }
    // With nothing in range this passes null instead of leaving the previous search's target in
    // place.
    w->SetTarget(target);
}
