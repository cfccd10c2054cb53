// Records Box2D contact begins and ends for dispatch after the step; filters pairs by layer.
#include "engine/physics/ContactBuffer.h"

#include <box2d/b2_contact.h>
#include <box2d/b2_distance.h>
#include <box2d/b2_fixture.h>

#include "engine/physics/FixtureTag.h"
#include "engine/physics/PhysicsSettings.h"

namespace eng {

namespace {
// The user data is an integer holding the tag's address; 0 becomes a null pointer, which callers
// check for.
const FixtureTag* TagOf(b2Fixture* f) { return reinterpret_cast<const FixtureTag*>(f->GetUserData().pointer); }

// Sensors have no manifold: the nearest points of the two shapes stand in for the contact point.
Vec2 NearestPoint(b2Contact* contact) {
    b2Fixture* fa = contact->GetFixtureA();
    b2Fixture* fb = contact->GetFixtureB();
    b2DistanceInput input;
    input.proxyA.Set(fa->GetShape(), contact->GetChildIndexA());
    input.proxyB.Set(fb->GetShape(), contact->GetChildIndexB());
    input.transformA = fa->GetBody()->GetTransform();
    input.transformB = fb->GetBody()->GetTransform();
    // A circle's proxy is just its centre, so without the radii the result would lie on centres
    // instead of outlines.
    input.useRadii = true;
    b2SimplexCache cache;
    // b2Distance reads the cache as a starting guess; a count of 0 marks it as empty.
    cache.count = 0;
    b2DistanceOutput out;
    b2Distance(&out, &cache, &input);
    b2Vec2 mid = 0.5f * (out.pointA + out.pointB);
    return {mid.x, mid.y};
}
}  // namespace

void ContactBuffer::Record(b2Contact* contact, bool begin) {
    const FixtureTag* ta = TagOf(contact->GetFixtureA());
    const FixtureTag* tb = TagOf(contact->GetFixtureB());
    // Fixtures without a tag belong to no collider the engine could notify.
    if (!ta || !tb) return;
    ContactRecord r;
    r.begin = begin;
    r.isTrigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
    // Copies the reference and serial rather than keeping the tag's address, so the record does
    // not depend on the tag at dispatch time.
    r.a = ta->ref;
    r.b = tb->ref;
    r.serialA = ta->serial;
    r.serialB = tb->serial;
    // An end record carries no geometry: its point and normal keep their defaults.
    if (begin) {
        if (r.isTrigger) {
            r.point = NearestPoint(contact);
        } else {
            b2WorldManifold wm;
            contact->GetWorldManifold(&wm);
            if (contact->GetManifold()->pointCount > 0) r.point = {wm.points[0].x, wm.points[0].y};
            r.normal = {wm.normal.x, wm.normal.y};
        }
    }
    records.push_back(std::move(r));
}

void ContactBuffer::BeginContact(b2Contact* contact) { Record(contact, true); }

void ContactBuffer::EndContact(b2Contact* contact) { Record(contact, false); }

// Overrides Box2D's default rule, so the fixtures' own category and mask bits play no part here. A
// pair with an untagged fixture never collides.
bool ContactBuffer::ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) {
    const FixtureTag* ta = TagOf(fixtureA);
    const FixtureTag* tb = TagOf(fixtureB);
    if (!ta || !tb) return false;
    return settings.Collides(ta->layer, tb->layer);
}

}  // namespace eng
