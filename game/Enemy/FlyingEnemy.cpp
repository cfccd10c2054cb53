/*
 * Changes two parts of the base enemy's cycle: the search picks the upper tower, and Move steps
 * the position straight to an aim point. The base Init already calls this SearchTarget; the random
 * shift is drawn after it and goes unused until Move.
 */
#include "game/Enemy/FlyingEnemy.h"

#include <cmath>

#include "engine/content/ComponentRegistry.h"
#include "engine/content/Fields.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/Manager/TowerManager.h"
#include "game/Tower/TowerItem.h"

SWARM_COMPONENT(FlyingEnemy);

void FlyingEnemy::Visit(eng::Fields& f) {
    AEnemy::Visit(f);
    f.Field("offset", offset);
}

void FlyingEnemy::Init(eng::Transform* target) {
    AEnemy::Init(target);
    float x = eng::Random::Range(-0.7f, 0.7f);
    float y = eng::Random::Range(-0.7f, 0.7f);
    randomOffset = eng::Vec3(x, y, 0);
}

void FlyingEnemy::SearchTarget() {
    if (targetTower || isDevScene) return;
    TowerItem* upper = towerManager ? towerManager->GetUpperTower() : nullptr;
    TakeTarget(upper ? &upper->GetTransform() : nullptr);
}

void FlyingEnemy::Move() {
    eng::Transform& t = GetTransform();
    eng::Vec3 p = t.Position();
    float step = movementSpeed * eng::Time::DeltaTime();
    if (eng::Transform* target = targetTower.Get()) {
        eng::Vec3 aim = target->Position() + offset + randomOffset;
        eng::Vec2 d{aim.x - p.x, aim.y - p.y};
        float len = std::sqrt(d.x * d.x + d.y * d.y);
        // Landing on the aim within one step prevents overshooting and trembling around it. At
        // speed 2 and 0.02 seconds a step is 0.04.
        if (len <= step || len == 0) {
            p.x = aim.x;
            p.y = aim.y;
        } else {
            p.x += d.x / len * step;
            p.y += d.y / len * step;
        }
    } else {
        p.x -= step;
    }
    // Only x and y are steered, so a depth in the target or offset has no effect.
    p.z = 0;
    t.SetPosition(p);
}
