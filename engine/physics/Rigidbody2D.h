// A 2D rigid body over Box2D. Authored: "bodyType" (Dynamic, Kinematic, Static), "gravityScale"
// (default 1; world gravity comes from content/physics.json), "constraints" (None,
// FreezeRotation, FreezeAll), "simulated" (default true), "mass" (default: from the colliders).
//
// Dynamic bodies move by velocity, gravity and collisions, and their positions are written back
// to the Transform after each step. Kinematic bodies move by velocity only (or by moving their
// Transform). Moving the Transform from code moves the body before the next step, whatever its
// type. FreezeAll keeps a dynamic body where it is (velocity reads zero) while it still reports
// contacts. Changes made from code apply at once: no game code runs inside a physics step.
#pragma once
#include "engine/core/Component.h"
#include "engine/content/Fields.h"

class b2Body;

namespace eng {

class PhysicsSystem;

enum class BodyType { Dynamic, Kinematic, Static };
enum class RigidbodyConstraints2D { None, FreezeRotation, FreezeAll };

template <>
inline const EnumNames<BodyType>::List EnumNames<BodyType>::names = {
    {BodyType::Dynamic, "Dynamic"}, {BodyType::Kinematic, "Kinematic"}, {BodyType::Static, "Static"}};
template <>
inline const EnumNames<RigidbodyConstraints2D>::List EnumNames<RigidbodyConstraints2D>::names = {
    {RigidbodyConstraints2D::None, "None"},
    {RigidbodyConstraints2D::FreezeRotation, "FreezeRotation"},
    {RigidbodyConstraints2D::FreezeAll, "FreezeAll"}};

class Rigidbody2D final : public Component {
public:
    ~Rigidbody2D() override;

    BodyType GetBodyType() const { return bodyType; }
    void SetBodyType(BodyType type);
    bool IsKinematic() const { return bodyType == BodyType::Kinematic; }

    // Metres per second. Zero while FreezeAll is set.
    Vec2 Velocity() const;
    void SetVelocity(Vec2 value);
    // Degrees per second, counter-clockwise.
    float AngularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);

    float GravityScale() const { return gravityScale; }
    void SetGravityScale(float scale);
    RigidbodyConstraints2D Constraints() const { return constraints; }
    void SetConstraints(RigidbodyConstraints2D value);
    // An unsimulated body is out of the simulation and the queries, like an inactive one.
    bool Simulated() const { return simulated; }
    void SetSimulated(bool value);
    float Mass() const;

    // World position and rotation (degrees) of the body; the Transform's when it has no body yet.
    Vec2 Position() const;
    float Rotation() const;

    void Visit(Fields& f) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsSystem;
    void Changed();

    BodyType bodyType = BodyType::Dynamic;
    float gravityScale = 1.0f;
    RigidbodyConstraints2D constraints = RigidbodyConstraints2D::None;
    bool simulated = true;
    float mass = 0.0f;  // 0: computed from the colliders
    Vec2 velocity;       // kept while there is no live body
    float angularVelocity = 0.0f;

    PhysicsSystem* system = nullptr;
    b2Body* body = nullptr;
};

}  // namespace eng
