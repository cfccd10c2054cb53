// The physics system: Box2D world, bodies and fixtures mirrored from components, the fixed step,
// write-back of moving bodies, contact dispatch and queries.
#include "engine/physics/PhysicsSystem.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/core/CallbackGuard.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Contact2D.h"
#include "engine/physics/ContactBuffer.h"
#include "engine/physics/FixtureTag.h"
#include "engine/physics/PointerSystem.h"
#include "engine/physics/Rigidbody2D.h"

namespace eng {

namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
constexpr float kMinExtent = 0.001f;  // Box2D cannot hold degenerate shapes
// Differences between a Transform and its body up to this size count as no move, so rounding does
// not cause teleports.
constexpr float kPoseEpsilon = 1e-6f;
constexpr float kRayLimit = 1e4f;     // an "infinite" ray is cut here
// Below Box2D's own caps on one step's move and turn (b2_maxTranslation, b2_maxRotation).
constexpr float kMaxDrive = 0.5f * b2_maxTranslation;
constexpr float kMaxDriveTurn = 0.5f * b2_maxRotation;

struct Pose {
    Vec2 position;
    float angle = 0;  // radians
};

// Takes the angle from where the local x axis points in the XY plane, so it lies between -pi and
// pi. Box2D's own angle keeps counting past a full turn; the two must be compared through
// AngleStep, not subtracted.
Pose PoseOf(const Transform& t) {
    Vec3 right = t.Right();
    return {t.Position().XY(), std::atan2(right.y, right.x)};
}

bool Near(float a, float b, float eps = kPoseEpsilon) { return std::fabs(a - b) <= eps; }
bool Near(Vec2 a, Vec2 b, float eps = kPoseEpsilon) { return Near(a.x, b.x, eps) && Near(a.y, b.y, eps); }

Vec2 Rotate(Vec2 v, float angle) {
    float c = std::cos(angle), s = std::sin(angle);
    return {c * v.x - s * v.y, s * v.x + c * v.y};
}

// A collider's shape in its body's frame.
struct Geometry {
    Vec2 center;
    Vec2 half;  // box half extents, or (radius, radius)
    float angle = 0;
    // The tolerance keeps rounding in a recomputed geometry from rewriting the fixture and
    // resetting the mass on every move.
    bool operator==(const Geometry& o) const {
        return Near(center, o.center, 1e-5f) && Near(half, o.half, 1e-5f) && Near(angle, o.angle, 1e-5f);
    }
};

b2BodyType ToBox2D(BodyType t) {
    switch (t) {
        case BodyType::Dynamic: return b2_dynamicBody;
        case BodyType::Kinematic: return b2_kinematicBody;
        case BodyType::Static: return b2_staticBody;
    }
    return b2_staticBody;
}


bool Live(const Collider2D* c) { return c && c->Alive() && c->IsActiveAndEnabled(); }

// The angle step from `from` to `to` the short way round.
float AngleStep(float from, float to) {
    // remainder rounds to the nearest whole number of turns, so the result lies in [-pi, pi]. From
    // 3.0 to -3.0 the plain difference is -6.0, but the step returned is about 0.283.
    float d = std::remainder(to - from, 2 * kPi);
    return d;
}

}  // namespace

// An axis-aligned box a query looks in; bodies that cannot reach it may stay out of date.
struct PhysicsSystem::Region {
    Vec2 lo, hi;
    // Clamping the centre to the box gives the box's nearest point, which is the centre itself
    // when it lies inside. Touching counts: for a box from 0 to 2 on both axes, centre (5, 1) and
    // radius 3, dx is 3, dy is 0 and 9 <= 9 holds.
    bool Reaches(Vec2 centre, float radius) const {
        float dx = centre.x - std::clamp(centre.x, lo.x, hi.x);
        float dy = centre.y - std::clamp(centre.y, lo.y, hi.y);
        return dx * dx + dy * dy <= radius * radius;
    }
};

namespace {

}  // namespace

// Holds the Box2D side of the system. The two maps own the slots through unique_ptr, so a slot
// keeps its address when a map rehashes; `list`, `enabling`, the slots themselves and the
// fixtures' user data all keep raw pointers to them.
struct PhysicsSystem::Impl {
    struct BodySlot;
    struct ColliderSlot {
        Collider2D* collider = nullptr;
        FixtureTag tag;
        BodySlot* body = nullptr;
        b2Fixture* fixture = nullptr;
        // Transform version the geometry was last checked against. ~0 marks the geometry as stale:
        // the next sync recomputes it, and CanWait refuses to postpone the body until then.
        uint64_t version = ~0ull;
        Geometry geometry;
    };
    // One per GameObject that has a Box2D body. `rigidbody` is null when the body exists only to
    // carry colliders with no Rigidbody2D on or above them; such a body is static.
    struct BodySlot {
        GameObject* owner = nullptr;
        b2Body* body = nullptr;
        Rigidbody2D* rigidbody = nullptr;
        std::vector<ColliderSlot*> colliders;
        uint64_t version = ~0ull;
        Pose pose;  // the pose last exchanged between body and Transform
        // Only grows while the slot lives. After a shape shrinks it is too large, which costs some
        // needless syncs but cannot hide a body from a query.
        float reach = 0;       // no fixture lies farther than this from the body's origin
        Vec3 scale{1, 1, 1};   // the owner's scale when the pose was last exchanged
        size_t index = 0;      // in `list`
        bool pendingEnable = false;
        // Moved by velocity in the coming step toward the Transform; its own velocity afterwards.
        bool driven = false;
        b2Vec2 ownVelocity;
        float ownAngularVelocity = 0;
    };

    explicit Impl(PhysicsSettings& settings) : buffer(settings), world(b2Vec2(settings.gravity.x, settings.gravity.y)) {
        world.SetContactListener(&buffer);
        world.SetContactFilter(&buffer);
        world.SetAllowSleeping(false);  // bodies moved through their Transforms must keep touching
    }

    // Must be declared before `world`, which keeps pointers to it as listener and filter: members
    // are destroyed in reverse order, so the buffer outlives the world.
    ContactBuffer buffer;
    b2World world;
    std::unordered_map<const Collider2D*, std::unique_ptr<ColliderSlot>> colliders;
    std::unordered_map<const GameObject*, std::unique_ptr<BodySlot>> bodies;
    std::vector<BodySlot*> list;     // the same bodies, for walking them every step
    std::vector<BodySlot*> enabling;  // bodies of objects activated since the last sync
    // Pairs (by collider serials) whose enter was delivered, sorted, with their trigger flag.
    using PairKey = std::pair<uint64_t, uint64_t>;
    std::vector<std::pair<PairKey, bool>> entered;
    std::vector<ContactRecord> dispatchSpare;   // storage the next dispatch swaps in
    std::vector<const FixtureTag*> queryFound;  // reused by the overlap queries

    std::vector<std::pair<PairKey, bool>>::iterator FindEntered(PairKey key) {
        auto it = std::lower_bound(entered.begin(), entered.end(), key,
                                   [](const std::pair<PairKey, bool>& e, const PairKey& k) { return e.first < k; });
        return it != entered.end() && it->first == key ? it : entered.end();
    }
    // Inserting at the lower bound keeps `entered` sorted, which both binary searches depend on. A
    // pair that is already there only has its trigger flag replaced.
    void MarkEntered(PairKey key, bool trigger) {
        auto it = std::lower_bound(entered.begin(), entered.end(), key,
                                   [](const std::pair<PairKey, bool>& e, const PairKey& k) { return e.first < k; });
        if (it != entered.end() && it->first == key) it->second = trigger;
        else entered.insert(it, {key, trigger});
    }

    // Needs s.body set and that body's pose up to date, since a collider on a child object is
    // placed relative to the pose. Extents use the absolute scale and have a minimum: a box of
    // size (2, 1) under scale (-3, 1) gets half extents (3, 0.5).
    Geometry GeometryOf(const ColliderSlot& s) const {
        const Collider2D& c = *s.collider;
        const Transform& t = c.GetTransform();
        Vec3 scale = t.LossyScale();
        Vec2 absScale{std::fabs(scale.x), std::fabs(scale.y)};
        Geometry g;
        if (auto* box = dynamic_cast<const BoxCollider2D*>(&c)) {
            g.half = {std::max(box->Size().x * 0.5f * absScale.x, kMinExtent),
                      std::max(box->Size().y * 0.5f * absScale.y, kMinExtent)};
        } else if (auto* circle = dynamic_cast<const CircleCollider2D*>(&c)) {
            // A Box2D circle cannot become an ellipse, so uneven scale takes the larger axis:
            // radius 0.5 under scale (2, 3) becomes 1.5.
            float r = std::max(circle->Radius() * std::max(absScale.x, absScale.y), kMinExtent);
            g.half = {r, r};
        }
        Vec2 offset = c.Offset();
        if (&t.GetGameObject() == s.body->owner) {
            // The body already carries this object's position and rotation, so only the scale is
            // left to apply and the angle stays 0. The signed scale mirrors the offset along with
            // a mirrored object.
            g.center = {offset.x * scale.x, offset.y * scale.y};
        } else {
            // A child's offset goes to world space and back into the body's frame. The stored pose
            // is used rather than the Box2D transform because a driven body has not moved yet,
            // while its pose, like the child's Transform, is already at the target.
            Vec2 world = t.TransformPoint(Vec3(offset.x, offset.y, 0)).XY();
            const Pose& body = s.body->pose;
            g.center = Rotate(world - body.position, -body.angle);
            g.angle = PoseOf(t).angle - body.angle;
        }
        return g;
    }

    // The shape's type is fixed when the fixture is created; only its numbers change here. On a
    // live fixture this does not update the broad-phase bounds, so the caller must refresh the
    // body's transform afterwards, as SyncBodies does.
    static void WriteShape(b2Shape& shape, const Geometry& g) {
        if (shape.GetType() == b2Shape::e_polygon) {
            static_cast<b2PolygonShape&>(shape).SetAsBox(g.half.x, g.half.y, b2Vec2(g.center.x, g.center.y), g.angle);
        } else {
            auto& circle = static_cast<b2CircleShape&>(shape);
            circle.m_p.Set(g.center.x, g.center.y);
            circle.m_radius = g.half.x;
        }
    }

    // Box2D first derives mass, centre and inertia from the fixtures at density 1; the result is
    // then scaled to the mass asked for. If the fixtures give 2 and the Rigidbody2D wants 10, the
    // inertia grows by 5 and the centre stays. A mass of 0 or less keeps the derived values.
    void ApplyMass(BodySlot& b) {
        if (b.body->GetType() != b2_dynamicBody) return;
        b.body->ResetMassData();
        if (b.rigidbody && b.rigidbody->mass > 0) {
            b2MassData md;
            b.body->GetMassData(&md);
            float old = md.mass;
            md.mass = b.rigidbody->mass;
            if (old > 0) md.I *= md.mass / old;
            b.body->SetMassData(&md);
        }
    }

    // Finds the object's body or makes a static one at the Transform's current pose. Attach turns
    // it into another type through ApplyBody. The reference stays good until ReleaseIfEmpty drops
    // the slot.
    BodySlot& BodyOf(GameObject& owner) {
        auto& slot = bodies[&owner];
        if (!slot) {
            slot = std::make_unique<BodySlot>();
            slot->owner = &owner;
            const Transform& t = owner.GetTransform();
            slot->pose = PoseOf(t);
            slot->version = t.Version();
            slot->scale = t.LossyScale();
            b2BodyDef def;
            def.type = b2_staticBody;
            def.position.Set(slot->pose.position.x, slot->pose.position.y);
            def.angle = slot->pose.angle;
            def.userData.pointer = reinterpret_cast<uintptr_t>(slot.get());
            slot->body = world.CreateBody(&def);
            slot->index = list.size();
            list.push_back(slot.get());
        }
        return *slot;
    }

    void ReleaseIfEmpty(BodySlot& b) {
        if (b.rigidbody || !b.colliders.empty()) return;
        world.DestroyBody(b.body);
        if (b.pendingEnable) std::erase(enabling, &b);
        // Removal without shifting: the last entry takes the freed place and learns its new index.
        // When b is itself the last, both lines only write back what is there.
        list[b.index] = list.back();
        list[b.index]->index = b.index;
        list.pop_back();
        // Frees the slot, so this has to be the last use of b, and a caller must not touch it
        // afterwards unless it knows the body was kept.
        bodies.erase(b.owner);
    }

    // A body is on while its owner is active (and its Rigidbody2D simulated).
    static bool WantsEnabled(const BodySlot& b) {
        return b.owner->ActiveInHierarchy() && (!b.rigidbody || b.rigidbody->simulated);
    }
    // Turned on at the next sync, where its Transform stands by then.
    void EnableLater(BodySlot& b) {
        // pendingEnable is true exactly while the slot is in `enabling`. It prevents double
        // entries and tells ReleaseIfEmpty to remove the pointer before the slot is freed.
        if (b.pendingEnable) return;
        b.pendingEnable = true;
        enabling.push_back(&b);
    }

    // Brings the body to its owner's Transform when that moved. `drive`: a kinematic body gets
    // there by velocity during the coming step of `dt` (no teleport: Box2D keeps its broad-phase
    // entry); `near`: a body that can reach neither from where it is nor from where it goes may
    // wait for the step.
    void SyncPose(BodySlot& b, bool drive, const PhysicsSystem::Region* near, float dt = 0) {
        const Transform& t = b.owner->GetTransform();
        if (t.Version() == b.version) return;
        Pose p = PoseOf(t);
        // The version also changes for moves the body does not care about, such as z or scale.
        // Noting the new version avoids computing the pose again; the shapes are checked
        // separately in SyncBodies.
        if (Near(p.position, b.pose.position) && Near(p.angle, b.pose.angle)) {
            b.version = t.Version();
            return;
        }
        // The version is left alone on purpose, so the body still counts as moved and the next
        // sync tries again.
        if (near && CanWait(b, *near, p)) return;
        b.version = t.Version();
        b.scale = t.LossyScale();
        b2Body& body = *b.body;
        if (drive && body.GetType() == b2_kinematicBody && body.IsEnabled() && dt > 0) {
            b2Vec2 at = body.GetPosition();
            b2Vec2 move(p.position.x - at.x, p.position.y - at.y);
            float turn = AngleStep(body.GetAngle(), p.angle);
            // The speed that closes the gap in one step is added to the body's own. With the body
            // at x = 1, the Transform at 1.5, dt = 0.02 and an own velocity of 2, it becomes 2 +
            // 25 = 27, a move of 0.54 in the step.
            b2Vec2 velocity = body.GetLinearVelocity() + (1 / dt) * move;
            float angular = body.GetAngularVelocity() + turn / dt;
            // Box2D caps what one step may move a body; a longer jump is a teleport.
            if ((dt * velocity).Length() < kMaxDrive && std::fabs(dt * angular) < kMaxDriveTurn) {
                b.driven = true;
                b.ownVelocity = body.GetLinearVelocity();
                b.ownAngularVelocity = body.GetAngularVelocity();
                body.SetLinearVelocity(velocity);
                body.SetAngularVelocity(angular);
                // The target angle is counted on from the body's own angle rather than taken from
                // PoseOf, so that Step can later subtract it from GetAngle() without a jump of a
                // full turn.
                b.pose = {p.position, body.GetAngle() + turn};
                return;
            }
        }
        b.pose = p;
        body.SetTransform(b2Vec2(p.position.x, p.position.y), p.angle);
    }

    // Whether a query in `near` may leave the body where it is: it reaches the box neither from
    // there nor from the Transform's pose, and its shapes are the ones its reach was taken from.
    static bool CanWait(const BodySlot& b, const PhysicsSystem::Region& near, const Pose& p) {
        if (near.Reaches(p.position, b.reach) || near.Reaches(b.pose.position, b.reach)) return false;
        // `reach` only covers shapes already measured, so a stale one forbids waiting. So does a
        // collider on a child object: it can move relative to the body without the body's owner
        // moving.
        for (const ColliderSlot* s : b.colliders)
            if (s->version == ~0ull || &s->collider->GetGameObject() != b.owner) return false;
        return b.owner->GetTransform().LossyScale() == b.scale;
    }

    void UpdateReach(BodySlot& b, const Geometry& g) {
        // A circle around the body's origin that holds the shape at every rotation: distance to
        // the centre plus half the diagonal. Centre (3, 4) with half extents (0.3, 0.4) gives 5 +
        // 0.5 + 0.001 = 5.501.
        b.reach = std::max(b.reach, std::sqrt(g.center.x * g.center.x + g.center.y * g.center.y) +
                                        std::sqrt(g.half.x * g.half.x + g.half.y * g.half.y) + kMinExtent);
    }

    void CreateFixture(ColliderSlot& s, BodySlot& b) {
        // The order matters: GeometryOf reads s.body and that body's pose, so the pose is synced
        // and the body assigned before the geometry is taken.
        SyncPose(b, false, nullptr);
        s.body = &b;
        s.geometry = GeometryOf(s);
        UpdateReach(b, s.geometry);
        s.version = s.collider->GetTransform().Version();
        s.tag.layer = s.collider->GetGameObject().Layer();
        // Both shapes may live on the stack, because Box2D clones the shape it is given into the
        // fixture.
        b2PolygonShape polygon;
        b2CircleShape circle;
        b2Shape* shape = dynamic_cast<BoxCollider2D*>(s.collider) ? static_cast<b2Shape*>(&polygon) : &circle;
        WriteShape(*shape, s.geometry);
        b2FixtureDef def;
        def.shape = shape;
        def.density = 1.0f;
        def.isSensor = s.collider->IsTrigger();
        // Points into the slot, so the slot must outlive the fixture. Queries get from a fixture
        // back to its collider through this tag.
        def.userData.pointer = reinterpret_cast<uintptr_t>(&s.tag);
        s.fixture = b.body->CreateFixture(&def);
        s.collider->fixture = s.fixture;
        b.colliders.push_back(&s);
        ApplyMass(b);
    }

    void DestroyFixture(ColliderSlot& s) {
        if (!s.body) return;
        BodySlot& b = *s.body;
        b.body->DestroyFixture(s.fixture);  // ends its contacts (exits recorded)
        s.fixture = nullptr;
        s.collider->fixture = nullptr;
        std::erase(b.colliders, &s);
        s.body = nullptr;
        // The last collider leaving a body without a Rigidbody2D takes the body with it, so b may
        // be gone after this. A body that stays needs its mass worked out again from the remaining
        // fixtures.
        if (b.rigidbody || !b.colliders.empty())
            ApplyMass(b);
        else
            ReleaseIfEmpty(b);
    }

    // Walks from the collider's own object up through its parents and returns the nearest
    // Rigidbody2D attached to this system. One that was detached, or ignored as the second on its
    // object, has no body here and is passed over.
    Rigidbody2D* OwnerBody(const Collider2D& c, PhysicsSystem* system) const {
        for (const Transform* t = &c.GetTransform(); t; t = t->Parent())
            for (auto& component : t->GetGameObject().Components())
                if (auto* rb = dynamic_cast<Rigidbody2D*>(component.get()); rb && rb->Alive() && rb->system == system && rb->body)
                    return rb;
        return nullptr;
    }

    // Without a Rigidbody2D on or above it, the collider gets a static body on its own object.
    void Home(ColliderSlot& s, PhysicsSystem* system) {
        Rigidbody2D* rb = OwnerBody(*s.collider, system);
        GameObject& owner = rb ? rb->GetGameObject() : s.collider->GetGameObject();
        CreateFixture(s, BodyOf(owner));
    }

    void Rehome(ColliderSlot& s, PhysicsSystem* system) {
        DestroyFixture(s);
        Home(s, system);
    }

    // Writes all Rigidbody2D settings to the body at once, so it can be called after any of them
    // changed. Turning off takes effect immediately, but turning on waits for the next sync so
    // that the body appears where its Transform is by then.
    void ApplyBody(BodySlot& b) {
        Rigidbody2D& rb = *b.rigidbody;
        b2Body& body = *b.body;
        b2BodyType type = ToBox2D(rb.bodyType);
        if (body.GetType() != type) body.SetType(type);
        body.SetGravityScale(rb.gravityScale);
        body.SetFixedRotation(rb.constraints != RigidbodyConstraints2D::None);
        if (rb.constraints == RigidbodyConstraints2D::FreezeAll) {
            body.SetLinearVelocity(b2Vec2(0, 0));
            body.SetAngularVelocity(0);
        }
        if (!rb.simulated || !b.owner->ActiveInHierarchy()) {
            if (body.IsEnabled()) body.SetEnabled(false);
        } else if (!body.IsEnabled()) {
            EnableLater(b);
        }
        // Comes last because SetType and SetFixedRotation make Box2D recompute the mass from the
        // fixtures, which would undo the mass set here.
        ApplyMass(b);
    }
};

// `settings` is this system's own copy and Impl is built from that copy, not from the argument, so
// later changes to gravity and layers do not reach the caller's object.
PhysicsSystem::PhysicsSystem(const PhysicsSettings& s) : settings(s), impl(std::make_unique<Impl>(settings)) {}

// Components can outlive the system, so their pointers back to it and into the Box2D world are
// cleared before the world goes.
PhysicsSystem::~PhysicsSystem() {
    for (auto& [collider, slot] : impl->colliders) {
        slot->collider->system = nullptr;
        slot->collider->fixture = nullptr;
    }
    for (Impl::BodySlot* slot : impl->list)
        if (slot->rigidbody) {
            slot->rigidbody->system = nullptr;
            slot->rigidbody->body = nullptr;
        }
}

b2World& PhysicsSystem::Box2DWorld() { return impl->world; }
size_t PhysicsSystem::BodyCount() const { return impl->bodies.size(); }
bool PhysicsSystem::IsStepping() const { return impl->world.IsLocked(); }

Vec2 PhysicsSystem::Gravity() const { return settings.gravity; }

void PhysicsSystem::SetGravity(Vec2 gravity) {
    settings.gravity = gravity;
    impl->world.SetGravity(b2Vec2(gravity.x, gravity.y));
}

void PhysicsSystem::SetLayersCollide(int a, int b, bool collide) {
    settings.SetCollides(a, b, collide);
    for (auto& [collider, slot] : impl->colliders)
        if (slot->fixture) slot->fixture->Refilter();
    // Refilter only touches the proxies; a pose refresh makes Box2D pair them in the next step.
    if (!impl->list.empty()) {
        b2Body* any = impl->list.front()->body;
        any->SetTransform(any->GetPosition(), any->GetAngle());
    }
}

// --- components -------------------------------------------------------------------------

void PhysicsSystem::Attach(Collider2D& collider) {
    if (collider.system == this) {
        // Kept while its object was inactive: only its body comes back on.
        auto it = impl->colliders.find(&collider);
        if (it != impl->colliders.end() && it->second->body) impl->EnableLater(*it->second->body);
        return;
    }
    auto slot = std::make_unique<Impl::ColliderSlot>();
    slot->collider = &collider;
    slot->tag.collider = &collider;
    slot->tag.ref = Ref<Collider2D>(&collider);
    slot->tag.serial = collider.Serial();
    collider.system = this;
    // Taken before the move into the map but still valid after it: only the unique_ptr moves,
    // while the slot stays where it is.
    Impl::ColliderSlot& s = *slot;
    impl->colliders[&collider] = std::move(slot);
    impl->Home(s, this);
}

void PhysicsSystem::Detach(Collider2D& collider) {
    if (collider.system != this) return;
    auto it = impl->colliders.find(&collider);
    if (it != impl->colliders.end()) {
        // The fixture goes before the slot, because its user data points at the slot's tag.
        impl->DestroyFixture(*it->second);
        impl->colliders.erase(it);
    }
    collider.system = nullptr;
    collider.fixture = nullptr;
}

void PhysicsSystem::Suspend(Collider2D& collider) {
    auto it = impl->colliders.find(&collider);
    Impl::BodySlot* b = it == impl->colliders.end() ? nullptr : it->second->body;
    // Only a body whose owner went inactive with it can be switched off whole.
    if (!b || b->owner->ActiveInHierarchy()) {
        Detach(collider);
        return;
    }
    // The slot, the fixture and collider.system all stay, which is how Attach recognizes the
    // collider later and only queues its body to come back on. With several colliders on the body,
    // the first call switches it off and the others find it off.
    if (b->body->IsEnabled()) b->body->SetEnabled(false);  // ends its contacts (exits recorded)
}

void PhysicsSystem::Suspend(Rigidbody2D& rb) {
    if (rb.system != this) return;
    auto it = impl->bodies.find(&rb.GetGameObject());
    if (it == impl->bodies.end() || it->second->rigidbody != &rb) return;
    // rb.system stays set, so the next Attach takes its short path and ApplyBody queues the body
    // to be enabled.
    if (rb.body->IsEnabled()) rb.body->SetEnabled(false);
}

void PhysicsSystem::Attach(Rigidbody2D& rb) {
    if (rb.system == this) {
        auto it = impl->bodies.find(&rb.GetGameObject());
        if (it != impl->bodies.end() && it->second->rigidbody == &rb) impl->ApplyBody(*it->second);
        return;
    }
    Impl::BodySlot& b = impl->BodyOf(rb.GetGameObject());
    // One object has one body, and that body has room for one Rigidbody2D. The second keeps a null
    // system, so later calls such as BodyChanged and Detach return at once for it.
    if (b.rigidbody) {
        Log::Error("Rigidbody2D: '" + rb.GetGameObject().Path() + "' already has a Rigidbody2D; the second one is ignored");
        return;
    }
    rb.system = this;
    rb.body = b.body;
    b.rigidbody = &rb;
    impl->ApplyBody(b);
    // Velocities set on the component before it had a body are handed over now. A fixed rotation
    // leaves out the angular part; the component counts in degrees per second, Box2D in radians,
    // so 90 becomes about 1.571.
    if (rb.bodyType != BodyType::Static && rb.constraints != RigidbodyConstraints2D::FreezeAll) {
        b.body->SetLinearVelocity(b2Vec2(rb.velocity.x, rb.velocity.y));
        if (rb.constraints == RigidbodyConstraints2D::None) b.body->SetAngularVelocity(rb.angularVelocity * kDeg2Rad);
    }
    // Colliders below that had no body of their own kind now belong to this one.
    for (Collider2D* c : rb.GetGameObject().GetComponentsInChildren<Collider2D>()) {
        auto it = impl->colliders.find(c);
        if (it == impl->colliders.end() || it->second->body == &b) continue;
        // Only colliders whose nearest Rigidbody2D is this one move over; those under a nested
        // Rigidbody2D keep their body. OwnerBody can find rb because its system and body were set
        // above.
        if (impl->OwnerBody(*c, this) == &rb) impl->Rehome(*it->second, this);
    }
}

void PhysicsSystem::Detach(Rigidbody2D& rb) {
    if (rb.system != this) return;
    auto it = impl->bodies.find(&rb.GetGameObject());
    // Cleared before the colliders are re-homed, or OwnerBody would find this Rigidbody2D again.
    rb.system = nullptr;
    rb.body = nullptr;
    rb.velocity = {};
    rb.angularVelocity = 0;
    if (it == impl->bodies.end()) return;
    Impl::BodySlot& b = *it->second;
    b.rigidbody = nullptr;
    // Collected first, because Rehome removes entries from b.colliders and would upset a loop over
    // it.
    std::vector<Impl::ColliderSlot*> others;
    for (Impl::ColliderSlot* s : b.colliders)
        if (&s->collider->GetGameObject() != b.owner) others.push_back(s);
    if (!b.colliders.empty()) {
        b.body->SetType(b2_staticBody);
        b.body->SetEnabled(true);
        b.body->SetFixedRotation(false);
    }
    // Each may release `b`; re-homing finds the next body up, or a static one of its own.
    for (Impl::ColliderSlot* s : others) impl->Rehome(*s, this);
    // Looked up again instead of using b, which the re-homing may have freed.
    if (auto again = impl->bodies.find(&rb.GetGameObject()); again != impl->bodies.end())
        impl->ReleaseIfEmpty(*again->second);
}

// Differs from Detach in that no collider is re-homed and the component's velocity fields keep
// their values: colliders on the body stay on it, and it turns static.
void PhysicsSystem::Forget(Rigidbody2D& rb) {
    if (rb.system != this) return;
    rb.system = nullptr;
    rb.body = nullptr;
    auto it = impl->bodies.find(&rb.GetGameObject());
    if (it == impl->bodies.end() || it->second->rigidbody != &rb) return;
    Impl::BodySlot& slot = *it->second;
    slot.rigidbody = nullptr;
    if (!slot.colliders.empty()) slot.body->SetType(b2_staticBody);
    impl->ReleaseIfEmpty(slot);
}

void PhysicsSystem::ShapeChanged(Collider2D& collider) {
    auto it = impl->colliders.find(&collider);
    if (it == impl->colliders.end() || !it->second->fixture) return;
    Impl::ColliderSlot& s = *it->second;
    // The trigger flag is not part of Geometry, so the sync would not notice it; it is applied
    // right here.
    if (s.fixture->IsSensor() != collider.IsTrigger()) s.fixture->SetSensor(collider.IsTrigger());
    s.version = ~0ull;  // geometry recomputed at the next sync
}

void PhysicsSystem::BodyChanged(Rigidbody2D& rb) {
    if (rb.system != this) return;
    auto it = impl->bodies.find(&rb.GetGameObject());
    if (it != impl->bodies.end() && it->second->rigidbody == &rb) impl->ApplyBody(*it->second);
}

Rigidbody2D* PhysicsSystem::AttachedRigidbody(const Collider2D& collider) const {
    auto it = impl->colliders.find(&collider);
    if (it == impl->colliders.end() || !it->second->body) return nullptr;
    return it->second->body->rigidbody;
}

// --- stepping ---------------------------------------------------------------------------

void PhysicsSystem::Sync() { SyncBodies(false, nullptr, 0); }

// The box only lets far bodies keep an old pose. Layers and shapes are still checked on every
// body.
void PhysicsSystem::Sync(Vec2 lo, Vec2 hi) {
    Region near{lo, hi};
    SyncBodies(false, &near, 0);
}

void PhysicsSystem::EnablePending() {
    // Detach below can release bodies and so take entries out of `enabling`; taking one from the
    // back each time holds no iterator across that.
    while (!impl->enabling.empty()) {
        Impl::BodySlot* b = impl->enabling.back();
        impl->enabling.pop_back();
        b->pendingEnable = false;
        // Dropped, not kept: with the flag cleared, the object's next activation can queue the
        // body again.
        if (!b->owner->ActiveInHierarchy()) continue;
        // Parts switched off while their object was inactive had no OnDisable: let go of them now.
        if (b->rigidbody && !b->rigidbody->IsActiveAndEnabled()) {
            bool last = b->colliders.empty();
            Detach(*b->rigidbody);
            if (last) continue;
        }
        bool released = false;
        // Runs backwards because Detach erases the current entry, which leaves the lower indices
        // as they were.
        for (size_t i = b->colliders.size(); i-- > 0 && !released;) {
            Collider2D& c = *b->colliders[i]->collider;
            if (c.IsActiveAndEnabled()) continue;
            // Worked out before Detach, since the last collider of a body without a Rigidbody2D
            // frees the slot and b can no longer be asked.
            released = !b->rigidbody && b->colliders.size() == 1;
            Detach(c);
        }
        if (released) continue;
        // The body is moved while still off, so it turns on at its present place and makes no
        // contact at the one it left.
        impl->SyncPose(*b, false, nullptr);
        if (Impl::WantsEnabled(*b) && !b->body->IsEnabled()) b->body->SetEnabled(true);
    }
}

void PhysicsSystem::SyncBodies(bool drive, const Region* near, float dt) {
    // Must come before the loop: enabling can detach colliders and release bodies, which changes
    // `list`.
    EnablePending();
    for (Impl::BodySlot* slot : impl->list) {
        Impl::BodySlot& b = *slot;
        impl->SyncPose(b, drive, near, dt);
        bool reshaped = false;
        for (Impl::ColliderSlot* s : b.colliders) {
            int layer = s->collider->GetGameObject().Layer();
            if (layer != s->tag.layer) {
                s->tag.layer = layer;
                s->fixture->Refilter();
                reshaped = true;  // the pose refresh below makes Box2D look for new pairs this step
            }
            uint64_t version = s->collider->GetTransform().Version();
            if (version == s->version) continue;
            s->version = version;
            // This works even when SyncPose has just left the body waiting with an old pose:
            // GeometryOf needs the pose only for colliders on child objects, and CanWait does not
            // let a body with those wait.
            Geometry g = impl->GeometryOf(*s);
            if (g == s->geometry) continue;
            s->geometry = g;
            impl->UpdateReach(b, g);
            impl->WriteShape(*s->fixture->GetShape(), g);
            reshaped = true;
        }
        if (reshaped) {
            b.body->SetTransform(b.body->GetPosition(), b.body->GetAngle());  // refreshes the fixtures' bounds
            impl->ApplyMass(b);
        }
    }
}

void PhysicsSystem::OnFixedStep(World&, float fixedDelta) { Step(fixedDelta); }

// Runs in a fixed order: Transforms go to the bodies, Box2D steps, moved bodies go back to their
// Transforms, and only then are contacts delivered.
void PhysicsSystem::Step(float dt) {
    SyncBodies(true, nullptr, dt);
    for (Impl::BodySlot* slot : impl->list)
        if (slot->rigidbody && slot->rigidbody->constraints == RigidbodyConstraints2D::FreezeAll) {
            slot->body->SetLinearVelocity(b2Vec2(0, 0));
            slot->body->SetAngularVelocity(0);
        }
    impl->world.Step(dt, kVelocityIterations, kPositionIterations);

    // Moving bodies back to their Transforms; frozen ones back where they were.
    for (Impl::BodySlot* slot : impl->list) {
        Impl::BodySlot& b = *slot;
        bool driven = b.driven;
        // Cleared before any of the exits below, so that the flag does not survive into the next
        // step.
        b.driven = false;
        if (!b.rigidbody || b.body->GetType() == b2_staticBody || !b.body->IsEnabled()) continue;
        if (b.rigidbody->constraints == RigidbodyConstraints2D::FreezeAll) {
            b2Vec2 at(b.pose.position.x, b.pose.position.y);
            if (b.body->GetPosition() != at || b.body->GetAngle() != b.pose.angle) b.body->SetTransform(at, b.pose.angle);
            b.body->SetLinearVelocity(b2Vec2(0, 0));
            b.body->SetAngularVelocity(0);
            continue;
        }
        if (driven) {
            // The driving speed was only for this step. A kinematic body's velocity is not changed
            // by contacts, so putting the saved one back loses nothing.
            b.body->SetLinearVelocity(b.ownVelocity);
            b.body->SetAngularVelocity(b.ownAngularVelocity);
            // Moved by code alone: the Transform already stands where the body went.
            if (b.ownVelocity == b2Vec2(0, 0) && b.ownAngularVelocity == 0) {
                // Takes the angle the solver really reached. The position needs no such care,
                // because SyncPose measures the next move from the body's actual position and
                // rounding does not add up.
                b.pose.angle = b.body->GetAngle();
                continue;
            }
        }
        Vec2 p{b.body->GetPosition().x, b.body->GetPosition().y};
        float a = b.body->GetAngle();
        // Compared exactly, with a tolerance of 0, so that very slow motion is written back too
        // instead of being lost step by step.
        if (Near(p, b.pose.position, 0) && Near(a, b.pose.angle, 0)) continue;
        Transform& t = b.owner->GetTransform();
        uint64_t before = t.Version();
        t.SetPosition({p.x, p.y, t.Position().z});
        // Applies only the turn made since the last exchange, about the world z axis, which
        // preserves any tilt the object has around x or y. A body going from 0.5 to 0.6 radians
        // turns its Transform by about 5.73 degrees.
        if (!Near(a, b.pose.angle, 0))
            t.SetRotation(Quat::AngleAxis((a - b.pose.angle) * kRad2Deg, {0, 0, 1}) * t.Rotation());
        b.pose = {p, a};
        // Read after the writes above, so the next SyncPose does not mistake this write-back for a
        // move from outside.
        b.version = t.Version();
        // Colliders on the body's own object moved with it: their shapes in its frame stay.
        for (Impl::ColliderSlot* s : b.colliders)
            if (s->version == before && &s->collider->GetTransform() == &t) s->version = b.version;
    }
    // Last, when the world is no longer locked and `list` is no longer being walked, so callbacks
    // may create or destroy bodies and see Transforms already up to date.
    Dispatch();
}

// --- contacts ---------------------------------------------------------------------------

namespace {
using Callback = void (Component::*)(const Contact2D&);

// Tells one side of a contact about the other; Dispatch calls it once for each side. `own` is the
// receiving side, and the kind of callback follows the record's trigger flag, not the colliders'
// present state.
void Deliver(Collider2D& own, Collider2D& other, Rigidbody2D* otherBody, Rigidbody2D* ownBody,
             const ContactRecord& r, Vec2 normal, bool begin) {
    Contact2D contact;
    contact.collider = &other;
    contact.gameObject = &other.GetGameObject();
    contact.rigidbody = otherBody;
    contact.ownCollider = &own;
    contact.point = r.point;
    contact.normal = normal;
    contact.isTrigger = r.isTrigger;
    Callback fn = r.isTrigger ? (begin ? &Component::OnTriggerEnter2D : &Component::OnTriggerExit2D)
                              : (begin ? &Component::OnCollisionEnter2D : &Component::OnCollisionExit2D);
    const char* what = r.isTrigger ? (begin ? "OnTriggerEnter2D" : "OnTriggerExit2D")
                                   : (begin ? "OnCollisionEnter2D" : "OnCollisionExit2D");
    // The collider's own object hears of the contact, and so does the object holding its
    // Rigidbody2D when that is a different one. The test avoids telling the same object twice.
    GameObject* receivers[2] = {&own.GetGameObject(), nullptr};
    if (ownBody && &ownBody->GetGameObject() != &own.GetGameObject()) receivers[1] = &ownBody->GetGameObject();
    for (GameObject* o : receivers) {
        if (!o) continue;
        // The components as they stand now; nothing is freed before the end of the frame, so one
        // destroyed by an earlier callback is only skipped.
        const auto& components = o->Components();
        // The count is fixed up front, so components added by a callback do not get this contact.
        // Indexing instead of iterating survives the growth of the vector that adding causes.
        size_t n = components.size();
        for (size_t i = 0; i < n; ++i) {
            Component* c = components[i].get();
            // Checked again for every component, because an earlier callback may have destroyed or
            // disabled it or its object.
            if (!c->Alive() || !c->Enabled() || !o->Alive() || !o->ActiveInHierarchy()) continue;
            GuardCallback(*c, what, [&] { (c->*fn)(contact); });
        }
    }
}
}  // namespace

void PhysicsSystem::Dispatch() {
    // Two buffers take turns, so a dispatch allocates nothing once they have grown.
    std::vector<ContactRecord> records;
    records.swap(impl->dispatchSpare);
    records.clear();
    // Callbacks run over this local list, so contacts ended by a callback that destroys a collider
    // are recorded in the buffer and wait for the next dispatch.
    impl->buffer.Swap(records);
    for (const ContactRecord& r : records) {
        // Puts the smaller serial first, so (7, 3) and (3, 7) give the same key and an exit finds
        // its enter whichever way round Box2D reports the pair.
        auto key = std::minmax(r.serialA, r.serialB);
        if (r.begin) {
            Collider2D* a = r.a.Get();
            Collider2D* b = r.b.Get();
            // An enter dropped here is not marked either, so the matching exit finds nothing and
            // is dropped too: callbacks see no exit without an enter.
            if (!Live(a) || !Live(b)) continue;
            impl->MarkEntered(key, r.isTrigger);
            Deliver(*a, *b, AttachedRigidbody(*b), AttachedRigidbody(*a), r, -r.normal, true);
            // The first delivery may have destroyed or disabled either collider, so both are
            // checked again, a through its Ref. The second side gets the opposite normal.
            if (Live(b) && Live(r.a.Get()))
                Deliver(*b, *a, AttachedRigidbody(*a), AttachedRigidbody(*b), r, r.normal, true);
        } else {
            auto it = impl->FindEntered(key);
            if (it == impl->entered.end()) continue;
            ContactRecord exit = r;
            // The exit is of the same kind as the enter that was delivered, even if a collider
            // became a trigger or stopped being one in between.
            exit.isTrigger = it->second;
            impl->entered.erase(it);
            Collider2D* a = r.a.Get();
            Collider2D* b = r.b.Get();
            // Both colliders must still exist, but only the receiving one must be live: an active
            // object is told that it lost contact with one that was just disabled. Exits have a
            // zero normal.
            if (!a || !b) continue;
            if (Live(a)) Deliver(*a, *b, AttachedRigidbody(*b), AttachedRigidbody(*a), exit, {}, false);
            if (Live(b) && r.a.Get()) Deliver(*b, *a, AttachedRigidbody(*a), AttachedRigidbody(*b), exit, {}, false);
        }
    }
    // Empties the list but keeps its storage, which then goes back as the spare for the next
    // dispatch.
    records.clear();
    impl->dispatchSpare.swap(records);
}

// --- queries ----------------------------------------------------------------------------

namespace {
const FixtureTag* TagOf(b2Fixture* f) { return reinterpret_cast<const FixtureTag*>(f->GetUserData().pointer); }

bool Accepts(b2Fixture* f, LayerMask mask, bool includeTriggers) {
    const FixtureTag* tag = TagOf(f);
    if (!tag || !tag->collider) return false;
    if (!includeTriggers && f->IsSensor()) return false;
    return mask.Contains(tag->collider->GetGameObject().Layer());
}

// A lower serial means an older collider, which gives the oldest-first order. `tags` is reordered
// in place, and old contents of `out` are dropped.
void SortInto(std::vector<const FixtureTag*>& tags, std::vector<Collider2D*>& out) {
    std::sort(tags.begin(), tags.end(), [](const FixtureTag* x, const FixtureTag* y) { return x->serial < y->serial; });
    out.clear();
    out.reserve(tags.size());
    for (const FixtureTag* t : tags) out.push_back(t->collider);
}

// Box2D's broad phase reports fixtures whose enlarged bounds touch the box, so a report is only a
// candidate; `test` does the exact check. `found` refers to the caller's vector, which must
// outlive the query.
template <class Test>
class Collect final : public b2QueryCallback {
public:
    Collect(LayerMask mask, bool triggers, Test test, std::vector<const FixtureTag*>& found)
        : found(found), mask(mask), triggers(triggers), test(std::move(test)) {
        found.clear();
    }
    bool ReportFixture(b2Fixture* f) override {
        if (Accepts(f, mask, triggers) && test(f)) found.push_back(TagOf(f));
        return true;
    }
    std::vector<const FixtureTag*>& found;

private:
    LayerMask mask;
    bool triggers;
    Test test;
};

class Closest final : public b2RayCastCallback {
public:
    Closest(LayerMask mask, bool triggers) : mask(mask), triggers(triggers) {}
    float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
        // -1 tells Box2D to go on as if this fixture were not there, so one that is filtered out
        // does not block the ray.
        if (!Accepts(f, mask, triggers)) return -1;
        hit = f;
        hitPoint = point;
        hitNormal = normal;
        hitFraction = fraction;
        // Cuts the ray at this hit, so only nearer ones are reported from now on and the last one
        // stored is the closest. After a hit at 0.8, one at 0.3 still replaces it; one at 0.9 is
        // not reported.
        return fraction;
    }
    b2Fixture* hit = nullptr;
    b2Vec2 hitPoint, hitNormal;
    float hitFraction = 0;

private:
    LayerMask mask;
    bool triggers;
};
}  // namespace

std::optional<RaycastHit2D> PhysicsSystem::Raycast(Vec2 origin, Vec2 direction, float distance, LayerMask mask,
                                                   bool includeTriggers) {
    Vec2 dir = direction.Normalized();
    // Written as a negation so that a NaN distance is rejected along with zero and negative ones.
    if (dir.SqrLength() == 0 || !(distance > 0)) return std::nullopt;
    // An infinite length would make the end point NaN on an axis where the direction is 0.
    float length = std::min(distance, kRayLimit);
    Vec2 end = origin + dir * length;
    Sync({std::min(origin.x, end.x), std::min(origin.y, end.y)}, {std::max(origin.x, end.x), std::max(origin.y, end.y)});
    Closest cb(mask, includeTriggers);
    impl->world.RayCast(&cb, b2Vec2(origin.x, origin.y), b2Vec2(end.x, end.y));
    if (!cb.hit) return std::nullopt;
    RaycastHit2D hit;
    hit.collider = TagOf(cb.hit)->collider;
    hit.gameObject = &hit.collider->GetGameObject();
    hit.point = {cb.hitPoint.x, cb.hitPoint.y};
    hit.normal = {cb.hitNormal.x, cb.hitNormal.y};
    hit.fraction = cb.hitFraction;
    // Box2D's fraction is of the shortened ray, so it is multiplied by `length`, not `distance`: a
    // fraction of 0.25 on a ray of 20 is a distance of 5.
    hit.distance = cb.hitFraction * length;
    return hit;
}

std::vector<Collider2D*> PhysicsSystem::OverlapCircleAll(Vec2 point, float radius, LayerMask mask, bool includeTriggers) {
    std::vector<Collider2D*> out;
    OverlapCircleAll(point, radius, mask, includeTriggers, out);
    return out;
}

void PhysicsSystem::FindInCircle(Vec2 point, float radius, LayerMask mask, bool includeTriggers) {
    // Callers read queryFound even after the early return, so results of an earlier query must be
    // gone by then. The negated test also turns away a NaN radius; a radius of 0 is searched as a
    // circle of kMinExtent.
    impl->queryFound.clear();
    if (!(radius >= 0)) return;
    b2CircleShape circle;
    circle.m_p.Set(point.x, point.y);
    circle.m_radius = std::max(radius, kMinExtent);
    b2AABB box;
    box.lowerBound.Set(point.x - circle.m_radius, point.y - circle.m_radius);
    box.upperBound.Set(point.x + circle.m_radius, point.y + circle.m_radius);
    Sync({box.lowerBound.x, box.lowerBound.y}, {box.upperBound.x, box.upperBound.y});
    // The circle's centre is already in world coordinates, so it needs no transform of its own.
    b2Transform identity;
    identity.SetIdentity();
    auto overlaps = [&circle, &identity](b2Fixture* f) {
        return b2TestOverlap(&circle, 0, f->GetShape(), 0, identity, f->GetBody()->GetTransform());
    };
    Collect<decltype(overlaps)> cb(mask, includeTriggers, overlaps, impl->queryFound);
    impl->world.QueryAABB(&cb, box);
}

void PhysicsSystem::OverlapCircleAll(Vec2 point, float radius, LayerMask mask, bool includeTriggers,
                                     std::vector<Collider2D*>& out) {
    FindInCircle(point, radius, mask, includeTriggers);
    SortInto(impl->queryFound, out);
}

Collider2D* PhysicsSystem::OverlapCircle(Vec2 point, float radius, LayerMask mask, bool includeTriggers) {
    FindInCircle(point, radius, mask, includeTriggers);
    // The lowest serial is the one OverlapCircleAll would put first; a single pass finds it
    // without sorting.
    const FixtureTag* first = nullptr;
    for (const FixtureTag* t : impl->queryFound)
        if (!first || t->serial < first->serial) first = t;
    return first ? first->collider : nullptr;
}

std::vector<Collider2D*> PhysicsSystem::OverlapPointAll(Vec2 point, LayerMask mask, bool includeTriggers) {
    b2Vec2 p(point.x, point.y);
    b2AABB box;
    // A tiny box around the point is enough to gather candidates; TestPoint then decides for the
    // exact point.
    box.lowerBound.Set(point.x - kMinExtent, point.y - kMinExtent);
    box.upperBound.Set(point.x + kMinExtent, point.y + kMinExtent);
    Sync({box.lowerBound.x, box.lowerBound.y}, {box.upperBound.x, box.upperBound.y});
    auto contains = [p](b2Fixture* f) { return f->TestPoint(p); };
    Collect<decltype(contains)> cb(mask, includeTriggers, contains, impl->queryFound);
    impl->world.QueryAABB(&cb, box);
    std::vector<Collider2D*> out;
    SortInto(cb.found, out);
    return out;
}

// --- installation -----------------------------------------------------------------------

namespace {
template <class T>
void AttachExisting(GameObject& o, PhysicsSystem& physics) {
    // Everything below an inactive object is inactive in the hierarchy as well, so the whole
    // branch can be skipped.
    if (!o.ActiveInHierarchy()) return;
    for (T* c : o.GetComponents<T>())
        if (c->IsActiveAndEnabled()) physics.Attach(*c);
    for (Transform* child : o.GetTransform().Children()) AttachExisting<T>(child->GetGameObject(), physics);
}
}  // namespace

PhysicsSystem& InstallPhysics(World& world) { return InstallPhysics(world, PhysicsSettings::Global()); }

PhysicsSystem& InstallPhysics(World& world, const PhysicsSettings& settings) {
    // A world gets one physics system: a second call returns the first and ignores the settings
    // passed in.
    if (auto* existing = world.GetSystem<PhysicsSystem>()) return *existing;
    PhysicsSystem* physics = world.AddSystem(std::make_unique<PhysicsSystem>(settings));
    if (!world.GetSystem<PointerSystem>()) world.AddSystem(std::make_unique<PointerSystem>(world));
    // Bodies before colliders, so each collider finds its Rigidbody2D at once. The other way round
    // it would first get a static body of its own and then have to be re-homed.
    for (GameObject* root : world.Roots()) AttachExisting<Rigidbody2D>(*root, *physics);
    for (GameObject* root : world.Roots()) AttachExisting<Collider2D>(*root, *physics);
    return *physics;
}

}  // namespace eng
