// Base of every enemy: a pooled object with health, a weapon and an animation relay. It picks its
// target tower itself (the bottom one; fliers the top one), attacks in time with its attack clip,
// carries a random gold reward and announces its death before it goes back to its pool. The
// kinds say how it moves (Move).
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/physics/LayerMask.h"
#include "game/Enemy/EnemyType.h"
#include "game/Weapon/WeaponProperties.h"

namespace eng {
class Rigidbody2D;
}
namespace VornWeapon {
class AWeapon;
}
class AnimatorComponent;
class HealthComponent;
class TowerManager;

class AEnemy : public eng::Component {
public:
    eng::Event<AEnemy*> onDie;

    void Visit(eng::Fields& f) override;

    // Starts a life. No target: the game, where the enemy finds its own tower; a target: the
    // developer scene, where that transform is its fixed target.
    virtual void Init(eng::Transform* target = nullptr);
    // Ends a life and puts the enemy away (its pool, or inactive in the developer scene).
    virtual void DeInit();
    virtual void SetActiveComponents(bool value) { isDisabled = !value; }

    void TakeDamage(eng::GameObject* instigator, float damage);
    void SetSpeed(float value) { movementSpeed = startMovementSpeed * value; }

    EnemyType Type() const { return type; }
    int Reward() const { return reward; }
    float MovementSpeed() const { return movementSpeed; }
    eng::Transform* TargetTower() const { return targetTower.Get(); }
    bool IsGameEnd() const { return isGameEnd; }
    bool IsDisabled() const { return isDisabled; }
    HealthComponent* Health() const { return healthComponent.Get(); }
    AnimatorComponent* Animation() const { return animatorComponent.Get(); }
    VornWeapon::AWeapon* Weapon() const { return weaponComponent.Get(); }

    void OnUpdate() override;

protected:
    virtual void Move() = 0;
    virtual void Die();
    virtual void SearchTarget();
    // The weapon's point plus its range offset is within its range (+0.3) of the target.
    bool IsAttackRange() const;
    // Takes `tower` as the target and hands it to the weapon; none left: the game is over for it.
    void TakeTarget(eng::Transform* tower);

    EnemyType type = EnemyType::Larva;
    eng::Ref<AnimatorComponent> animatorComponent;
    eng::Ref<eng::Rigidbody2D> rigidbodyComponent;
    eng::Ref<VornWeapon::AWeapon> weaponComponent;
    eng::Ref<HealthComponent> healthComponent;
    float minSpeed = 1;
    float maxSpeed = 1;
    eng::LayerMask obstagleLayer;
    eng::LayerMask targetLayer;
    WeaponProperties weaponProps;
    int minRewardCount = 0;
    int maxRewardCount = 0;
    int reward = 0;
    float movementSpeed = 2;
    TowerManager* towerManager = nullptr;
    eng::Ref<eng::Transform> targetTower;
    bool isDisabled = false;
    bool isGameEnd = false;
    bool isDevScene = false;
    float startMovementSpeed = 0;

private:
    eng::ListenerId attackListener = 0;
    eng::ListenerId onAttackListener = 0;
    eng::ListenerId deadListener = 0;
};
