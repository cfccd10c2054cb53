// Physics2D: queries and settings forwarded to the current world's PhysicsSystem.
#include "engine/physics/Physics2D.h"

#include "engine/core/World.h"
#include "engine/physics/PhysicsSystem.h"

namespace eng {

namespace {
// Looked up afresh on each call, so queries follow a change of the current world. Null when there
// is no world or it has no physics system, and each caller handles that.
PhysicsSystem* Current() {
    World* world = World::Current();
    return world ? world->GetSystem<PhysicsSystem>() : nullptr;
}
}  // namespace

// Without a physics system the answer is nullopt, so callers need no check of their own.
std::optional<RaycastHit2D> Physics2D::Raycast(Vec2 origin, Vec2 direction, float distance, LayerMask layerMask,
                                               bool includeTriggers) {
    PhysicsSystem* p = Current();
    return p ? p->Raycast(origin, direction, distance, layerMask, includeTriggers) : std::nullopt;
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vec2 point, float radius, LayerMask layerMask, bool includeTriggers) {
    PhysicsSystem* p = Current();
    return p ? p->OverlapCircleAll(point, radius, layerMask, includeTriggers) : std::vector<Collider2D*>{};
}

void Physics2D::OverlapCircleAll(Vec2 point, float radius, std::vector<Collider2D*>& results, LayerMask layerMask,
                                 bool includeTriggers) {
    // Cleared before the lookup, so that without a physics system the caller does not see hits
    // from an earlier query. Reusing one vector also reuses its storage.
    results.clear();
    if (PhysicsSystem* p = Current()) p->OverlapCircleAll(point, radius, layerMask, includeTriggers, results);
}

Collider2D* Physics2D::OverlapCircle(Vec2 point, float radius, LayerMask layerMask, bool includeTriggers) {
    PhysicsSystem* p = Current();
    return p ? p->OverlapCircle(point, radius, layerMask, includeTriggers) : nullptr;
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vec2 point, LayerMask layerMask, bool includeTriggers) {
    PhysicsSystem* p = Current();
    return p ? p->OverlapPointAll(point, layerMask, includeTriggers) : std::vector<Collider2D*>{};
}

// Falls back to the configured gravity when no physics system is running.
Vec2 Physics2D::Gravity() {
    PhysicsSystem* p = Current();
    return p ? p->Gravity() : PhysicsSettings::Global().gravity;
}

// Has no such fallback: without a physics system the value is dropped, and Gravity() goes on
// returning the configured one.
void Physics2D::SetGravity(Vec2 gravity) {
    if (PhysicsSystem* p = Current()) p->SetGravity(gravity);
}

// The matrix stores which layers collide, so the answer is turned round: a pair that collides
// gives false.
bool Physics2D::GetIgnoreLayerCollision(int layerA, int layerB) {
    PhysicsSystem* p = Current();
    return !(p ? p->LayersCollide(layerA, layerB) : PhysicsSettings::Global().Collides(layerA, layerB));
}

// Turned round in the same way, so ignore = true stores "does not collide". Without a physics
// system nothing changes, and the global settings are left alone.
void Physics2D::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    if (PhysicsSystem* p = Current()) p->SetLayersCollide(layerA, layerB, !ignore);
}

}  // namespace eng
