// Collider2D: authored fields shared by every collider, and its attachment to the physics system.
#include "engine/physics/Collider2D.h"

#include <box2d/b2_fixture.h>

#include "engine/content/Fields.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsSystem.h"

namespace eng {

namespace {
uint64_t g_nextSerial = 0;
}

Collider2D::Collider2D() : serial(++g_nextSerial) {}

Collider2D::~Collider2D() {
    if (system) system->Detach(*this);
}

void Collider2D::SetTrigger(bool trigger) {
    if (isTrigger == trigger) return;
    isTrigger = trigger;
    MarkShapeDirty();
}

void Collider2D::SetOffset(Vec2 value) {
    offset = value;
    MarkShapeDirty();
}

void Collider2D::MarkShapeDirty() {
    if (system) system->ShapeChanged(*this);
}

Rigidbody2D* Collider2D::AttachedRigidbody() const { return system ? system->AttachedRigidbody(*this) : nullptr; }

bool Collider2D::OverlapPoint(Vec2 worldPoint) const {
    if (!system) return false;
    system->Sync(worldPoint, worldPoint);
    return fixture && fixture->TestPoint(b2Vec2(worldPoint.x, worldPoint.y));
}

void Collider2D::Visit(Fields& f) {
    f.Field("offset", offset);
    f.Field("isTrigger", isTrigger);
}

void Collider2D::OnEnable() {
    // A pooled collider coming back knows its system: no lookup by type on every lend.
    if (auto* physics = system ? system : GetWorld().GetSystem<PhysicsSystem>()) physics->Attach(*this);
}

void Collider2D::OnDisable() {
    if (!system) return;
    // Going inactive with its object keeps the fixture (pooled objects come back often).
    if (Enabled() && Alive() && !GetGameObject().ActiveInHierarchy()) system->Suspend(*this);
    else system->Detach(*this);
}

}  // namespace eng
