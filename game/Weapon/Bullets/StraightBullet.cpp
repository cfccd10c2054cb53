/*
 * Moves the bullet by direction × speed × frame time: at speed 10, a 0.02 s frame covers 0.2
 * units.
 */
#include "game/Weapon/Bullets/StraightBullet.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/core/Time.h"

SWARM_COMPONENT(StraightBullet);

void StraightBullet::Movement() {
    eng::Vec2 step = direction * (movementSpeed * eng::Time::DeltaTime());
    GetTransform().Translate(eng::Vec3{step.x, step.y, 0}, eng::Space::Self);
}
