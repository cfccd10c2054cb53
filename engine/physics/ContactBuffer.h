// Box2D's contact listener and filter for one physics world. Box2D is locked while it reports
// contacts, so begin and end are only recorded here, to be dispatched after the step; the filter
// applies the layer collision matrix.
#pragma once
#include <box2d/b2_world_callbacks.h>

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace eng {

class Collider2D;
class PhysicsSettings;

struct ContactRecord {
    bool begin = true;
    bool isTrigger = false;
    Ref<Collider2D> a, b;
    uint64_t serialA = 0, serialB = 0;
    Vec2 point;
    Vec2 normal;  // from a toward b
};

class ContactBuffer final : public b2ContactListener, public b2ContactFilter {
public:
    explicit ContactBuffer(const PhysicsSettings& settings) : settings(settings) {}

    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    bool ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) override;

    // The records so far, in the order Box2D reported them; the buffer starts empty again.
    std::vector<ContactRecord> Take();
    size_t Pending() const { return records.size(); }

private:
    void Record(b2Contact* contact, bool begin);

    const PhysicsSettings& settings;
    std::vector<ContactRecord> records;
};

}  // namespace eng
