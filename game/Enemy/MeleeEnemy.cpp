/*
 * Steers a walker through its body's velocity. Move sets the horizontal part on each update, while
 * two repeating timers from Init do the rest: one jumps when a ray finds an obstacle, the other
 * looks for a walker below and adds to its moveBackTime. That walker's own Move counts the time
 * down and goes backwards until it runs out.
 */
#include "game/Enemy/MeleeEnemy.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/content/Fields.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

SWARM_COMPONENT(MeleeEnemy);

void MeleeEnemy::Visit(eng::Fields& f) {
    AEnemy::Visit(f);
    f.Field("jumpSpeed", jumpSpeed);
    f.Field("backMovementSpeed", backMovementSpeed);
    f.Field("offset", offset);
    f.Field("slipperOffset", slipperOffset);
    f.Field("groundLayer", groundLayer);
    f.Method("SetBackSpeed", [this](const eng::Json& arg) {
        if (arg.is_number()) SetBackSpeed(arg.get<float>());
    });
}

void MeleeEnemy::Init(eng::Transform* target) {
    AEnemy::Init(target);
    float jumpFirst = static_cast<float>(eng::Random::Range(3, 5));
    float jumpPeriod = eng::Random::Range(0.6f, 0.8f);
    float backFirst = static_cast<float>(eng::Random::Range(3, 5));
    float backPeriod = eng::Random::Range(0.8f, 1.0f);
    ScheduleRepeating("JumpInvoke", [this] { JumpInvoke(); }, jumpFirst, jumpPeriod);
    ScheduleRepeating("MoveBackInvoke", [this] { MoveBackInvoke(); }, backFirst, backPeriod);
}

void MeleeEnemy::DeInit() {
    // Stops both timers before the base puts the enemy away, so that a stored enemy has none
    // pending.
    CancelAllScheduled();
    AEnemy::DeInit();
}

void MeleeEnemy::Move() {
    eng::Rigidbody2D* body = rigidbodyComponent.Get();
    if (!body) return;
    // Read first so that the vertical speed of a jump or fall passes through unchanged.
    eng::Vec2 v = body->Velocity();
    if (moveBackTime > 0) {
        v.x = backMovementSpeed;
        moveBackTime -= eng::Time::DeltaTime();
    } else {
        v.x = -movementSpeed;
    }
    body->SetVelocity(v);
}

void MeleeEnemy::JumpInvoke() {
    // The timer itself keeps running while the enemy is disabled, so jumping resumes without a
    // restart.
    if (isDisabled) return;
    eng::Vec3 p = GetTransform().Position() + offset;
    if (eng::Physics2D::Raycast({p.x, p.y}, {0, -1}, 0.2f, obstagleLayer)) Jump();
}

void MeleeEnemy::Jump() {
    if (eng::Rigidbody2D* body = rigidbodyComponent.Get()) body->SetVelocity({body->Velocity().x, jumpSpeed});
}

void MeleeEnemy::MoveBackInvoke() {
    if (isDisabled) return;
    eng::Vec3 p = GetTransform().Position() + slipperOffset;
    auto hit = eng::Physics2D::Raycast({p.x, p.y}, {0, -1}, 0.15f, obstagleLayer);
    if (!hit || !hit->gameObject) return;
    // The time adds up: two walkers hitting the same one together give it 1.4 seconds. A ray that
    // hits this walker itself is ignored.
    if (MeleeEnemy* below = hit->gameObject->GetComponent<MeleeEnemy>(); below && below != this) below->moveBackTime += 0.7f;
}
