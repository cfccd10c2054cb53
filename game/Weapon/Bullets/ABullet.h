// Base of the pooled projectiles of ranged weapons. A bullet is launched by Init from its
// weapon's fire point, moves every frame, and ends on its first trigger contact with a collider
// on a target layer (or when its lifetime runs out), going back to the pool of its ID either way.
// Its template carries a kinematic Rigidbody2D and a trigger CircleCollider2D on its own object.
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/physics/LayerMask.h"

namespace eng {
class Collider2D;
class CircleCollider2D;
class Rigidbody2D;
}  // namespace eng

class ABullet : public eng::Component {
public:
    // Damage dealt by this flight; the weapon relays it. Cleared when the flight ends.
    eng::Event<float> onDealDamage;

    // The pool key, authored on the template.
    const std::string& ID() const { return id; }
    // The object credited with the hit: the weapon's.
    eng::GameObject* Instigator() const { return instigator.Get(); }
    float Damage() const { return damage; }
    eng::Vec2 Direction() const { return direction; }
    // The transform this flight was aimed at (nullptr once gone).
    eng::Transform* TargetPoint() const { return targetPoint.Get(); }

    void Visit(eng::Fields& f) override;
    void OnCreate() override;
    void OnUpdate() override { Movement(); }
    void OnTriggerEnter2D(const eng::Contact2D& contact) override;

    virtual void Init(eng::GameObject* instigator, eng::LayerMask targetMask, eng::Transform* startPoint,
                      eng::Transform* targetPoint, eng::Vec2 direction, float damage);
    // Ends the flight: lifetime cancelled, the weapon's relay removed, back to the pool.
    virtual void Destroy();

protected:
    virtual void Movement() = 0;
    // Whether this contact ends the bullet; deals the damage when it finds health there.
    virtual bool OnDestination(eng::Collider2D& collider);

    std::string id;
    float movementSpeed = 1;
    float destroyTime = 5;
    // Audio
    std::string hitSoundID;
    std::string takeDamageSoundID;

    eng::LayerMask targetMask;
    eng::Ref<eng::Transform> startPoint;
    eng::Ref<eng::Transform> targetPoint;
    eng::Vec2 direction;
    float damage = 0;
    eng::Ref<eng::Rigidbody2D> rigidbody2d;
    eng::Ref<eng::CircleCollider2D> circleCollider2d;

private:
    eng::Ref<eng::GameObject> instigator;
    float range = 0.5f;  // the collider radius shown while authoring
};
