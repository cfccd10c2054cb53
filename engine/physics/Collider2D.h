// Base of the 2D colliders. A collider attaches to the body of the nearest Rigidbody2D on its
// object or an ancestor; with none it gets a static body of its own, moved with its Transform.
//
// Box2D reports contacts only when at least one of the two bodies is dynamic: a kinematic or
// static body never touches another kinematic or static one. A template that needs contacts must
// put a dynamic Rigidbody2D (gravityScale 0 when it must not fall) on at least one side.
//
// Which pairs may touch is decided by the layers of the colliders' objects and the collision
// matrix of content/physics.json. A trigger (isTrigger) collider reports OnTriggerEnter2D/Exit2D
// with any collider, trigger or not, and pushes nothing. Disabling the component (or its object)
// removes the collider from the simulation and the queries at once. Size, offset and the
// Transform's scale are applied before the next step or query. The body is chosen when the
// collider is enabled or a Rigidbody2D above it comes or goes; reparenting alone does not move
// it to another body.
#pragma once
#include <cstdint>

#include "engine/core/Component.h"

class b2Fixture;

namespace eng {

class PhysicsSystem;
class Rigidbody2D;

class Collider2D : public Component {
public:
    ~Collider2D() override;

    bool IsTrigger() const { return isTrigger; }
    void SetTrigger(bool trigger);
    Vec2 Offset() const { return offset; }
    void SetOffset(Vec2 value);

    // The body this collider is attached to, or nullptr when it has a static body of its own.
    Rigidbody2D* AttachedRigidbody() const;
    // Whether the collider is in the simulation now (enabled on an active object).
    bool IsAttached() const { return fixture != nullptr; }
    // Whether the world point lies inside the collider's shape.
    bool OverlapPoint(Vec2 worldPoint) const;
    // Creation order, later = larger; breaks ties between colliders.
    uint64_t Serial() const { return serial; }

    void Visit(Fields& f) override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    Collider2D();
    // Shape parameters changed: rebuild the shape before the next step or query.
    void MarkShapeDirty();

    Vec2 offset;
    bool isTrigger = false;

private:
    friend class PhysicsSystem;
    PhysicsSystem* system = nullptr;
    b2Fixture* fixture = nullptr;
    uint64_t serial = 0;
};

}  // namespace eng
