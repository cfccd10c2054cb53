// Base of every hero's and enemy's weapon. Holds the attack numbers it was given, runs a fixed
// reload clock at their rate ("Reloading": first tick 1 s after Init, then every 1 / Rate s, in
// game time), keeps the target its driver chose, and strikes it when the attack animation reaches
// its strike frame (Attack listens to the animation relay). A strike only clears IsReloaded; the
// clock keeps its own time, so a weapon strikes at most once per tick.
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/physics/LayerMask.h"
#include "game/Weapon/WeaponProperties.h"

namespace VornWeapon {

class AWeapon : public eng::Component {
public:
    // A strike was made (the target's transform).
    eng::Event<eng::Transform*> onAttack;
    // UpdateProps ran (the new rate).
    eng::Event<float> onAttackRateChanged;
    // Damage was dealt to a target (its transform, the damage).
    eng::Event<eng::Transform*, float> onDealingDamage;

    // Radius and centre offset of the attack circle.
    float Range() const { return range; }
    eng::Vec3 RangeOffset() const { return rangeOffset; }
    const WeaponProperties& Props() const { return props; }
    bool IsReloaded() const { return isReloaded; }
    bool IsTargeted() const { return isTargeted; }
    eng::LayerMask TargetMask() const { return targetMask; }
    eng::Transform* CurrentTarget() const { return currentTarget.Get(); }

    void Visit(eng::Fields& f) override;

    void Init(eng::LayerMask mask, const WeaponProperties& properties);
    // New numbers; restarts the reload clock (first tick after 1 s; at a rate of 0 no tick after
    // that). A negative rate cannot reload: it is reported and the clock stays off.
    void UpdateProps(const WeaponProperties& properties);
    // Removes the listeners code added to the three events and stops the reload clock; the
    // reload and target state stay as they are.
    void DeInit();
    void SetTarget(eng::Transform* target);
    // The strike: only when reloaded and the target still exists.
    void Attack();
    // The reload clock's tick.
    void Reloading() { isReloaded = true; }

protected:
    virtual void PerformAttack(eng::Transform* target) = 0;

    float range = 1;
    eng::Vec3 rangeOffset;
    // Audio
    std::string shootSoundID;
    WeaponProperties props;
    eng::LayerMask targetMask;
    eng::Ref<eng::Transform> currentTarget;

private:
    bool isReloaded = false;
    bool isTargeted = false;
};

}  // namespace VornWeapon
