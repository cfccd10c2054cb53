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

    // Hands over the records so far, in the order Box2D reported them, for the empty `out`; the
    // buffer goes on in `out`'s storage, so two vectors taking turns allocate nothing.
    void Swap(std::vector<ContactRecord>& out) { records.swap(out); }
    size_t Pending() const { return records.size(); }

private:
    void Record(b2Contact* contact, bool begin);

    const PhysicsSettings& settings;
    std::vector<ContactRecord> records;
};

}  // namespace eng
