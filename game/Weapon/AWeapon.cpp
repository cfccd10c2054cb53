/*
 * Runs the reload clock and the strike, which meet in isReloaded: a tick sets it and Attack clears
 * it. Init goes through UpdateProps, so first numbers and later upgrades start the clock the same
 * way. Attack leaves the actual hit to the subclass's PerformAttack.
 */
#include "game/Weapon/AWeapon.h"

#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "game/Weapon/WeaponSounds.h"

namespace VornWeapon {

namespace {
constexpr float kFirstReload = 1.0f;
}

void AWeapon::Visit(eng::Fields& f) {
    f.Field("Range", range);
    f.Field("RangeOffset", rangeOffset);
    f.Field("shootSoundID", shootSoundID);
    f.Field("onAttack", onAttack);
    f.Field("onAttackRateChanged", onAttackRateChanged);
    f.Field("onDealingDamage", onDealingDamage);
    f.Method("Attack", [this] { Attack(); });
}

void AWeapon::Init(eng::LayerMask mask, const WeaponProperties& properties) {
    targetMask = mask;
    UpdateProps(properties);
}

void AWeapon::UpdateProps(const WeaponProperties& properties) {
    props = properties;
    // The old clock must go first, or two would tick side by side. A rate of 2 then ticks after 1
    // s, 1.5 s, 2 s and so on. isReloaded is left alone, so a weapon that was ready can still
    // strike before the first tick.
    CancelAllScheduled();
    // A rate of 0 is an endless period: the first tick comes and no other.
    if (props.Rate() > 0)
        ScheduleRepeating("Reloading", [this] { Reloading(); }, kFirstReload, 1.0f / props.Rate());
    else if (props.Rate() == 0)
        Schedule("Reloading", [this] { Reloading(); }, kFirstReload);
    else
        eng::Log::Error("Weapon " + TypeName() + " on '" + GetGameObject().Path() + "' has attack rate " +
                        std::to_string(props.Rate()) + "; it cannot reload and will not strike");
    onAttackRateChanged.Invoke(props.Rate());
}

void AWeapon::DeInit() {
    onAttack.RemoveAllListeners();
    onAttackRateChanged.RemoveAllListeners();
    onDealingDamage.RemoveAllListeners();
    CancelAllScheduled();
}

void AWeapon::SetTarget(eng::Transform* target) {
    currentTarget = target;
    isTargeted = target != nullptr;
}

void AWeapon::Attack() {
    if (!isReloaded) return;
    eng::Transform* target = currentTarget.Get();
    if (!target) {
        // The target was destroyed since SetTarget. The reload is not spent, so the next target
        // can be struck at once.
        isTargeted = false;
        return;
    }
    // Cleared before the hit, so an Attack called from one of the hit's listeners stops at the
    // first check.
    isReloaded = false;
    PerformAttack(target);
    WeaponSounds::Play(shootSoundID);
    // Read afresh because the hit may have destroyed the target; listeners must expect null.
    onAttack.Invoke(currentTarget.Get());
}

}  // namespace VornWeapon
