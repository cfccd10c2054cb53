// The 2D physics of one world over Box2D: owns the b2World, keeps one body per object that has
// a Rigidbody2D or a collider without one, mirrors moved Transforms into bodies before each
// step, steps at the fixed step, writes moving bodies back to their Transforms, and dispatches
// the contacts found during the step once it is over. A kinematic body whose Transform code moved
// gets there by velocity during the next step rather than by a teleport, so Box2D keeps its
// broad-phase entry; its contacts there are reported from the step after. The body of an
// inactive object is switched off, not destroyed.
//
// Contact dispatch: OnTriggerEnter2D/Exit2D when either collider is a trigger, else
// OnCollisionEnter2D/Exit2D, to the enabled components of each collider's object (and of its
// attached Rigidbody2D's object when that is another one), the first fixture's side first.
// - An enter is dropped when either collider is no longer enabled on an active object when its
//   turn comes (e.g. deactivated by an earlier callback of the same dispatch); the second side is
//   skipped when the first side's callbacks took it away.
// - An exit goes to each side still enabled and active, only for pairs whose enter was delivered,
//   and is dropped when either collider was destroyed.
// Deactivating, disabling or destroying a collider ends its contacts at once; their exits are
// dispatched after the next step.
#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/RaycastHit2D.h"

class b2World;

namespace eng {

class Collider2D;
class Rigidbody2D;
class World;

class PhysicsSystem final : public EngineSystem {
public:
    explicit PhysicsSystem(const PhysicsSettings& settings = PhysicsSettings::Global());
    ~PhysicsSystem() override;
    PhysicsSystem(const PhysicsSystem&) = delete;
    PhysicsSystem& operator=(const PhysicsSystem&) = delete;

    void OnFixedStep(World& world, float fixedDelta) override;

    // Applies moved transforms, changed shapes and newly enabled colliders and bodies now; the
    // box form moves only the bodies that could reach the box (what a query there needs).
    void Sync();
    void Sync(Vec2 lo, Vec2 hi);
    // One physics step of `dt` seconds with its contact dispatch (OnFixedStep calls it).
    void Step(float dt);

    std::optional<RaycastHit2D> Raycast(Vec2 origin, Vec2 direction, float distance, LayerMask mask,
                                        bool includeTriggers);
    std::vector<Collider2D*> OverlapCircleAll(Vec2 point, float radius, LayerMask mask, bool includeTriggers);
    // The same into the caller's storage (reused, nothing allocated once it has grown).
    void OverlapCircleAll(Vec2 point, float radius, LayerMask mask, bool includeTriggers, std::vector<Collider2D*>& out);
    // The oldest collider overlapping the circle, or nullptr.
    Collider2D* OverlapCircle(Vec2 point, float radius, LayerMask mask, bool includeTriggers);
    std::vector<Collider2D*> OverlapPointAll(Vec2 point, LayerMask mask, bool includeTriggers);

    Vec2 Gravity() const;
    void SetGravity(Vec2 gravity);
    const PhysicsSettings& Settings() const { return settings; }
    bool LayersCollide(int a, int b) const { return settings.Collides(a, b); }
    void SetLayersCollide(int a, int b, bool collide);

    size_t BodyCount() const;
    // True only inside Box2D's step (no game code runs then).
    bool IsStepping() const;
    b2World& Box2DWorld();

    // Called by the components.
    void Attach(Collider2D& collider);
    void Detach(Collider2D& collider);
    void Attach(Rigidbody2D& body);
    void Detach(Rigidbody2D& body);
    // The object went inactive: its body is switched off but kept, to come back on (where its
    // Transform stands then) at the next sync after the object is activated again.
    void Suspend(Collider2D& collider);
    void Suspend(Rigidbody2D& body);
    void ShapeChanged(Collider2D& collider);
    void BodyChanged(Rigidbody2D& body);
    Rigidbody2D* AttachedRigidbody(const Collider2D& collider) const;

    // From a component's destructor: lets go of its Box2D parts without touching other objects.
    void Forget(Rigidbody2D& body);

private:
    struct Region;
    void SyncBodies(bool drive, const Region* near, float dt);
    void EnablePending();
    // The colliders overlapping the circle into the query scratch list, unordered.
    void FindInCircle(Vec2 point, float radius, LayerMask mask, bool includeTriggers);
    void Dispatch();

    struct Impl;
    PhysicsSettings settings;  // before impl: the Box2D world is made from it
    std::unique_ptr<Impl> impl;
};

// Adds a PhysicsSystem (content layers and gravity) and a PointerSystem to the world, and
// attaches colliders and bodies already enabled in it. Returns the physics system.
PhysicsSystem& InstallPhysics(World& world);
PhysicsSystem& InstallPhysics(World& world, const PhysicsSettings& settings);

}  // namespace eng
