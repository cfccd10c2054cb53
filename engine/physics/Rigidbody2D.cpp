// Rigidbody2D: body settings, and velocity read from / written to the live Box2D body.
#include "engine/physics/Rigidbody2D.h"

#include <box2d/b2_body.h>

#include "engine/content/ComponentRegistry.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsSystem.h"

namespace eng {

SWARM_COMPONENT(Rigidbody2D);

Rigidbody2D::~Rigidbody2D() {
    if (system) system->Forget(*this);
}

// Tells the physics system, once there is one, that a setting changed; before that the new value
// simply stays in its field.
void Rigidbody2D::Changed() {
    if (system) system->BodyChanged(*this);
}

void Rigidbody2D::SetBodyType(BodyType type) {
    if (bodyType == type) return;
    bodyType = type;
    Changed();
}

Vec2 Rigidbody2D::Velocity() const {
    if (constraints == RigidbodyConstraints2D::FreezeAll) return {};
    if (body) return {body->GetLinearVelocity().x, body->GetLinearVelocity().y};
    return velocity;
}

// The value is stored first, so without a live body Velocity can still return it. Under FreezeAll
// or on a static body only the stored copy changes, and the Box2D body is left alone.
void Rigidbody2D::SetVelocity(Vec2 value) {
    velocity = value;
    if (body && constraints != RigidbodyConstraints2D::FreezeAll && bodyType != BodyType::Static)
        body->SetLinearVelocity(b2Vec2(value.x, value.y));
}

float Rigidbody2D::AngularVelocity() const {
    // FreezeRotation reads zero here as well as FreezeAll, while Velocity is zeroed by FreezeAll
    // alone.
    if (constraints != RigidbodyConstraints2D::None) return 0;
    // Box2D works in radians: a body turning at pi radians per second reads as 180.
    if (body) return body->GetAngularVelocity() * kRad2Deg;
    return angularVelocity;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    angularVelocity = degreesPerSecond;
    if (body && constraints == RigidbodyConstraints2D::None && bodyType != BodyType::Static)
        body->SetAngularVelocity(degreesPerSecond * kDeg2Rad);
}

void Rigidbody2D::SetGravityScale(float scale) {
    gravityScale = scale;
    if (body) body->SetGravityScale(scale);
}

void Rigidbody2D::SetConstraints(RigidbodyConstraints2D value) {
    if (constraints == value) return;
    constraints = value;
    Changed();
}

void Rigidbody2D::SetSimulated(bool value) {
    if (simulated == value) return;
    simulated = value;
    Changed();
}

// The live body's mass wins over the authored one. Without a body, an authored 0 comes back as 0,
// not as a mass worked out from the colliders.
float Rigidbody2D::Mass() const {
    if (body) return body->GetMass();
    return mass;
}

Vec2 Rigidbody2D::Position() const {
    if (body) return {body->GetPosition().x, body->GetPosition().y};
    return GetTransform().Position().XY();
}

float Rigidbody2D::Rotation() const {
    if (body) return body->GetAngle() * kRad2Deg;
    return GetTransform().EulerAngles().z;
}

void Rigidbody2D::Visit(Fields& f) {
    f.Field("bodyType", bodyType);
    f.Field("gravityScale", gravityScale);
    f.Field("constraints", constraints);
    f.Field("simulated", simulated);
    f.Field("mass", mass);
}

void Rigidbody2D::OnEnable() {
    // A pooled body coming back knows its system: no lookup by type on every lend.
    if (auto* physics = system ? system : GetWorld().GetSystem<PhysicsSystem>()) physics->Attach(*this);
}

// Suspends only when the object went inactive while this component is still enabled and alive.
// Disabling the component by itself takes the Detach branch instead.
void Rigidbody2D::OnDisable() {
    if (!system) return;
    // Going inactive with its object keeps the body, switched off (pooled objects come back often).
    if (Enabled() && Alive() && !GetGameObject().ActiveInHierarchy()) system->Suspend(*this);
    else system->Detach(*this);
}

}  // namespace eng
