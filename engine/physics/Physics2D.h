// Queries on the physics of the current world (World::Current()'s PhysicsSystem), plus gravity
// and the layer collision matrix at run time. Queries see colliders as they stand now: moved
// transforms and newly enabled colliders are applied first. Results hold only colliders that are
// enabled on active objects. With no PhysicsSystem installed, queries find nothing.
#pragma once
#include <limits>
#include <optional>
#include <vector>

#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit2D.h"

namespace eng {

class Collider2D;

struct Physics2D {
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    // The closest collider along the ray on the mask's layers. A ray that starts inside a
    // collider does not hit that collider. A zero direction hits nothing.
    static std::optional<RaycastHit2D> Raycast(Vec2 origin, Vec2 direction, float distance = kInfinity,
                                               LayerMask layerMask = LayerMask::All(), bool includeTriggers = true);
    // Every collider overlapping the circle, oldest collider first.
    static std::vector<Collider2D*> OverlapCircleAll(Vec2 point, float radius, LayerMask layerMask = LayerMask::All(),
                                                     bool includeTriggers = true);
    // The same into `results` (cleared first; its storage is reused).
    static void OverlapCircleAll(Vec2 point, float radius, std::vector<Collider2D*>& results,
                                 LayerMask layerMask = LayerMask::All(), bool includeTriggers = true);
    // The first of OverlapCircleAll, or nullptr.
    static Collider2D* OverlapCircle(Vec2 point, float radius, LayerMask layerMask = LayerMask::All(),
                                     bool includeTriggers = true);
    // Every collider containing the point, oldest first.
    static std::vector<Collider2D*> OverlapPointAll(Vec2 point, LayerMask layerMask = LayerMask::All(),
                                                    bool includeTriggers = true);

    static Vec2 Gravity();
    static void SetGravity(Vec2 gravity);
    // Whether colliders on the two layers may touch; changes apply to the current world only.
    static bool GetIgnoreLayerCollision(int layerA, int layerB);
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
};

}  // namespace eng
