/*
 * Runs an enemy's life from Init to DeInit. Init draws speed and reward, links weapon, animation
 * and health through listeners, and looks for a target. Each update may search again and start the
 * attack clip, then calls the kind's Move. The clip's onAttack is what makes the weapon attack,
 * and the health's onDead leads through Die to DeInit, which removes those listeners so that the
 * object can be initialised again.
 */
#include "game/Enemy/AEnemy.h"

#include "engine/content/Fields.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/Character/AnimatorComponent.h"
#include "game/Components/HealthComponent.h"
#include "game/Enemy/EnemyRemains.h"
#include "game/Manager/PoolManager.h"
#include "game/Manager/ServicesManager.h"
#include "game/Manager/TowerManager.h"
#include "game/Tower/TowerItem.h"
#include "game/Weapon/AWeapon.h"

void AEnemy::Visit(eng::Fields& f) {
    f.Field("Type", type);
    f.Field("animatorComponent", animatorComponent);
    f.Field("rigidbodyComponent", rigidbodyComponent);
    f.Field("weaponComponent", weaponComponent);
    f.Field("healthComponent", healthComponent);
    f.Field("minSpeed", minSpeed);
    f.Field("maxSpeed", maxSpeed);
    f.Field("obstagleLayer", obstagleLayer);
    f.Field("targetLayer", targetLayer);
    f.Field("weaponProps", weaponProps);
    f.Field("minRewardCount", minRewardCount);
    f.Field("maxRewardCount", maxRewardCount);
}

void AEnemy::Init(eng::Transform* target) {
    isGameEnd = false;
    movementSpeed = startMovementSpeed = eng::Random::Range(minSpeed, maxSpeed);
    VornWeapon::AWeapon* weapon = weaponComponent.Get();
    AnimatorComponent* animator = animatorComponent.Get();
    HealthComponent* health = healthComponent.Get();
    if (weapon) weapon->Init(targetLayer, weaponProps);
    if (animator && weapon) {
        // Comes after weapon->Init, which receives weaponProps, because the rate is read back from
        // the weapon.
        animator->UpdateAttackClipSpeed(weapon->Props().Rate());
        // Held as a Ref and looked up at each attack, so a weapon destroyed in the meantime is
        // skipped.
        eng::Ref<VornWeapon::AWeapon> weaponRef = weapon;
        attackListener = animator->onAttack.AddListener([weaponRef] {
            if (VornWeapon::AWeapon* w = weaponRef.Get()) w->Attack();
        }, this);
    }
    if (weapon) {
        onAttackListener = weapon->onAttack.AddListener([this](eng::Transform*) {
            if (AnimatorComponent* a = animatorComponent.Get()) a->PlayAttack();
        }, this);
    }
    if (health) {
        health->Init();
        deadListener = health->onDead.AddListener([this] { Die(); }, this);
    }
    // A given target stays fixed, because isDevScene makes SearchTarget return at once.
    if (!target) {
        isDevScene = false;
        towerManager = ServicesManager::Instance ? ServicesManager::Instance->Get<TowerManager>() : nullptr;
    } else {
        targetTower = target;
        isDevScene = true;
        if (weapon) weapon->SetTarget(target);
    }
    SearchTarget();
    reward = eng::Random::Range(minRewardCount, maxRewardCount);
}

void AEnemy::OnUpdate() {
    VornWeapon::AWeapon* weapon = weaponComponent.Get();
    // Searched whenever the enemy has no standing target too: a destroyed tower must not leave it
    // unable to look again (a flier would fly off and the level could never be won).
    if (!isDisabled && !isGameEnd && weapon && ((weapon->IsReloaded() && weapon->IsTargeted()) || !targetTower)) {
        SearchTarget();
        // Tested after the search, which may just have set targetTower or isGameEnd.
        if (!isGameEnd && IsAttackRange() && targetTower)
            if (AnimatorComponent* a = animatorComponent.Get()) a->PlayAttack();
    }
    // Called in every state, so whether a disabled enemy stands still is up to its kind's Move.
    Move();
}

bool AEnemy::IsAttackRange() const {
    eng::Transform* target = targetTower.Get();
    VornWeapon::AWeapon* weapon = weaponComponent.Get();
    if (!target || !weapon) return false;
    eng::Vec3 point = weapon->GetTransform().Position() + weapon->RangeOffset();
    // A range of 1 reaches targets up to 1.3 away from the offset point.
    return eng::Vec3::Distance(target->Position(), point) <= weapon->Range() + 0.3f;
}

void AEnemy::TakeTarget(eng::Transform* tower) {
    if (tower) {
        targetTower = tower;
        if (VornWeapon::AWeapon* w = weaponComponent.Get()) w->SetTarget(tower);
    } else {
        // Ends searching and attacking in OnUpdate until the next Init clears the flag.
        isGameEnd = true;
    }
}

void AEnemy::SearchTarget() {
    // An existing target is kept, so the enemy turns to another tower only once the old one is
    // gone.
    if (targetTower || isDevScene) return;
    TowerItem* bottom = towerManager ? towerManager->GetBottomTower() : nullptr;
    TakeTarget(bottom ? &bottom->GetTransform() : nullptr);
}

void AEnemy::Die() {
    // The order matters: listeners and the remains need the enemy as it fell, before DeInit clears
    // onDie and puts it away.
    onDie.Invoke(this);
    EnemyRemains::Leave(*this);
    DeInit();
}

void AEnemy::DeInit() {
    if (VornWeapon::AWeapon* weapon = weaponComponent.Get()) {
        weapon->DeInit();
        weapon->onAttack.RemoveListener(onAttackListener);
    }
    if (AnimatorComponent* a = animatorComponent.Get()) a->onAttack.RemoveListener(attackListener);
    if (HealthComponent* h = healthComponent.Get()) h->onDead.RemoveListener(deadListener);
    attackListener = onAttackListener = deadListener = 0;
    // Subscriptions to onDie last for one life, so a subscriber has to add itself again after each
    // spawn.
    onDie.RemoveAllListeners();
    if (isDevScene) {
        GetGameObject().SetActive(false);
    } else if (ServicesManager::Instance) {
        // Comes last, so that the pool receives an enemy whose listeners are already removed.
        if (PoolManager* pools = ServicesManager::Instance->Get<PoolManager>()) pools->ReturnEnemy(this);
    }
}

void AEnemy::TakeDamage(eng::GameObject* instigator, float damage) {
    if (HealthComponent* h = healthComponent.Get()) h->TakeDamage(instigator, damage);
}
