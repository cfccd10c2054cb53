// What a Box2D fixture carries back to the engine (its user data points here): the collider,
// its creation order and the layer its contacts are filtered by.
#pragma once
#include <cstdint>

#include "engine/core/Object.h"

namespace eng {

class Collider2D;

struct FixtureTag {
    Collider2D* collider = nullptr;  // valid while the fixture exists
    Ref<Collider2D> ref;
    uint64_t serial = 0;
    int layer = 0;
};

}  // namespace eng
