// The result of a 2D ray cast: the collider hit, where, the surface normal and how far along.
#pragma once
#include "engine/core/Math.h"

namespace eng {

class Collider2D;
class GameObject;

struct RaycastHit2D {
    Collider2D* collider = nullptr;
    GameObject* gameObject = nullptr;
    Vec2 point;
    Vec2 normal;           // unit, out of the surface that was hit
    float distance = 0;    // from the ray's origin, in metres
    float fraction = 0;    // distance / the ray's length
};

}  // namespace eng
