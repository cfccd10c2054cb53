/*
 * Moves at -movementSpeed along x and halts while the target is within attackRange. Init starts a
 * repeating check that stores its answer in isAttackingDistance, Move turns that flag into a
 * velocity, and between checks the last answer stands. DeInit cancels the check before the base
 * class cleans up.
 */
#include "game/Enemy/RangedEnemy.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/content/Fields.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"

SWARM_COMPONENT(RangedEnemy);

void RangedEnemy::Visit(eng::Fields& f) {
    AEnemy::Visit(f);
    f.Field("attackRange", attackRange);
}

void RangedEnemy::Init(eng::Transform* target) {
    AEnemy::Init(target);
    isAttackingDistance = false;
    ScheduleRepeating("CheckDistanceInvoker", [this] { CheckDistanceInvoker(); }, 1.0f, 0.5f);
}

void RangedEnemy::DeInit() {
    CancelAllScheduled();
    AEnemy::DeInit();
}

void RangedEnemy::CheckDistanceInvoker() {
    eng::Transform* target = targetTower.Get();
    if (!target) {
        isAttackingDistance = false;
        return;
    }
    eng::Vec3 a = GetTransform().Position(), b = target->Position();
    // Measured in x and y only, so a difference in z does not count; a target at exactly
    // attackRange is in reach.
    isAttackingDistance = eng::Vec2::Distance({a.x, a.y}, {b.x, b.y}) <= attackRange;
}

void RangedEnemy::Move() {
    eng::Rigidbody2D* body = rigidbodyComponent.Get();
    if (!body) return;
    // The vertical velocity is passed back unchanged, so a halt does not cancel a fall.
    body->SetVelocity({isAttackingDistance ? 0.0f : -movementSpeed, body->Velocity().y});
}
