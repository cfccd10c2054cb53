// The physics system: Box2D world, bodies and fixtures mirrored from components, the fixed step,
// write-back of moving bodies, contact dispatch and queries.
#include "engine/physics/PhysicsSystem.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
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
constexpr float kPoseEpsilon = 1e-6f;
constexpr float kRayLimit = 1e4f;     // an "infinite" ray is cut here

struct Pose {
    Vec2 position;
    float angle = 0;  // radians
};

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

}  // namespace

struct PhysicsSystem::Impl {
    struct BodySlot;
    struct ColliderSlot {
        Collider2D* collider = nullptr;
        FixtureTag tag;
        BodySlot* body = nullptr;
        b2Fixture* fixture = nullptr;
        uint64_t version = ~0ull;
        Geometry geometry;
    };
    struct BodySlot {
        GameObject* owner = nullptr;
        b2Body* body = nullptr;
        Rigidbody2D* rigidbody = nullptr;
        std::vector<ColliderSlot*> colliders;
        uint64_t version = ~0ull;
        Pose pose;  // the pose last exchanged between body and Transform
    };

    explicit Impl(PhysicsSettings& settings) : buffer(settings), world(b2Vec2(settings.gravity.x, settings.gravity.y)) {
        world.SetContactListener(&buffer);
        world.SetContactFilter(&buffer);
        world.SetAllowSleeping(false);  // bodies moved through their Transforms must keep touching
    }

    ContactBuffer buffer;
    b2World world;
    std::unordered_map<const Collider2D*, std::unique_ptr<ColliderSlot>> colliders;
    std::unordered_map<const GameObject*, std::unique_ptr<BodySlot>> bodies;
    std::map<std::pair<uint64_t, uint64_t>, bool> entered;  // pairs whose enter was delivered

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
            float r = std::max(circle->Radius() * std::max(absScale.x, absScale.y), kMinExtent);
            g.half = {r, r};
        }
        Vec2 offset = c.Offset();
        if (&t.GetGameObject() == s.body->owner) {
            g.center = {offset.x * scale.x, offset.y * scale.y};
        } else {
            Vec2 world = t.TransformPoint(Vec3(offset.x, offset.y, 0)).XY();
            const Pose& body = s.body->pose;
            g.center = Rotate(world - body.position, -body.angle);
            g.angle = PoseOf(t).angle - body.angle;
        }
        return g;
    }

    static void WriteShape(b2Shape& shape, const Geometry& g) {
        if (shape.GetType() == b2Shape::e_polygon) {
            static_cast<b2PolygonShape&>(shape).SetAsBox(g.half.x, g.half.y, b2Vec2(g.center.x, g.center.y), g.angle);
        } else {
            auto& circle = static_cast<b2CircleShape&>(shape);
            circle.m_p.Set(g.center.x, g.center.y);
            circle.m_radius = g.half.x;
        }
    }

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

    BodySlot& BodyOf(GameObject& owner) {
        auto& slot = bodies[&owner];
        if (!slot) {
            slot = std::make_unique<BodySlot>();
            slot->owner = &owner;
            const Transform& t = owner.GetTransform();
            slot->pose = PoseOf(t);
            slot->version = t.Version();
            b2BodyDef def;
            def.type = b2_staticBody;
            def.position.Set(slot->pose.position.x, slot->pose.position.y);
            def.angle = slot->pose.angle;
            def.userData.pointer = reinterpret_cast<uintptr_t>(slot.get());
            slot->body = world.CreateBody(&def);
        }
        return *slot;
    }

    void ReleaseIfEmpty(BodySlot& b) {
        if (b.rigidbody || !b.colliders.empty()) return;
        world.DestroyBody(b.body);
        bodies.erase(b.owner);
    }

    // Brings the body to its owner's Transform when that moved.
    void SyncPose(BodySlot& b) {
        const Transform& t = b.owner->GetTransform();
        if (t.Version() == b.version) return;
        b.version = t.Version();
        Pose p = PoseOf(t);
        if (Near(p.position, b.pose.position) && Near(p.angle, b.pose.angle)) return;
        b.pose = p;
        b.body->SetTransform(b2Vec2(p.position.x, p.position.y), p.angle);
    }

    void CreateFixture(ColliderSlot& s, BodySlot& b) {
        SyncPose(b);
        s.body = &b;
        s.geometry = GeometryOf(s);
        s.version = s.collider->GetTransform().Version();
        s.tag.layer = s.collider->GetGameObject().Layer();
        b2PolygonShape polygon;
        b2CircleShape circle;
        b2Shape* shape = dynamic_cast<BoxCollider2D*>(s.collider) ? static_cast<b2Shape*>(&polygon) : &circle;
        WriteShape(*shape, s.geometry);
        b2FixtureDef def;
        def.shape = shape;
        def.density = 1.0f;
        def.isSensor = s.collider->IsTrigger();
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
        if (b.rigidbody || !b.colliders.empty())
            ApplyMass(b);
        else
            ReleaseIfEmpty(b);
    }

    Rigidbody2D* OwnerBody(const Collider2D& c, PhysicsSystem* system) const {
        for (const Transform* t = &c.GetTransform(); t; t = t->Parent())
            for (Rigidbody2D* rb : t->GetGameObject().GetComponents<Rigidbody2D>())
                if (rb->system == system && rb->body) return rb;
        return nullptr;
    }

    void Home(ColliderSlot& s, PhysicsSystem* system) {
        Rigidbody2D* rb = OwnerBody(*s.collider, system);
        GameObject& owner = rb ? rb->GetGameObject() : s.collider->GetGameObject();
        CreateFixture(s, BodyOf(owner));
    }

    void Rehome(ColliderSlot& s, PhysicsSystem* system) {
        DestroyFixture(s);
        Home(s, system);
    }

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
        if (body.IsEnabled() != rb.simulated) body.SetEnabled(rb.simulated);
        ApplyMass(b);
    }
};

PhysicsSystem::PhysicsSystem(const PhysicsSettings& s) : settings(s), impl(std::make_unique<Impl>(settings)) {}

PhysicsSystem::~PhysicsSystem() {
    for (auto& [collider, slot] : impl->colliders) {
        slot->collider->system = nullptr;
        slot->collider->fixture = nullptr;
    }
    for (auto& [owner, slot] : impl->bodies)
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
    if (!impl->bodies.empty()) {
        b2Body* any = impl->bodies.begin()->second->body;
        any->SetTransform(any->GetPosition(), any->GetAngle());
    }
}

// --- components -------------------------------------------------------------------------

void PhysicsSystem::Attach(Collider2D& collider) {
    if (collider.system == this) return;
    auto slot = std::make_unique<Impl::ColliderSlot>();
    slot->collider = &collider;
    slot->tag.collider = &collider;
    slot->tag.ref = Ref<Collider2D>(&collider);
    slot->tag.serial = collider.Serial();
    collider.system = this;
    Impl::ColliderSlot& s = *slot;
    impl->colliders[&collider] = std::move(slot);
    impl->Home(s, this);
}

void PhysicsSystem::Detach(Collider2D& collider) {
    if (collider.system != this) return;
    auto it = impl->colliders.find(&collider);
    if (it != impl->colliders.end()) {
        impl->DestroyFixture(*it->second);
        impl->colliders.erase(it);
    }
    collider.system = nullptr;
    collider.fixture = nullptr;
}

void PhysicsSystem::Attach(Rigidbody2D& rb) {
    if (rb.system == this) return;
    Impl::BodySlot& b = impl->BodyOf(rb.GetGameObject());
    if (b.rigidbody) {
        Log::Error("Rigidbody2D: '" + rb.GetGameObject().Path() + "' already has a Rigidbody2D; the second one is ignored");
        return;
    }
    rb.system = this;
    rb.body = b.body;
    b.rigidbody = &rb;
    impl->ApplyBody(b);
    if (rb.bodyType != BodyType::Static && rb.constraints != RigidbodyConstraints2D::FreezeAll) {
        b.body->SetLinearVelocity(b2Vec2(rb.velocity.x, rb.velocity.y));
        if (rb.constraints == RigidbodyConstraints2D::None) b.body->SetAngularVelocity(rb.angularVelocity * kDeg2Rad);
    }
    // Colliders below that had no body of their own kind now belong to this one.
    for (Collider2D* c : rb.GetGameObject().GetComponentsInChildren<Collider2D>()) {
        auto it = impl->colliders.find(c);
        if (it == impl->colliders.end() || it->second->body == &b) continue;
        if (impl->OwnerBody(*c, this) == &rb) impl->Rehome(*it->second, this);
    }
}

void PhysicsSystem::Detach(Rigidbody2D& rb) {
    if (rb.system != this) return;
    auto it = impl->bodies.find(&rb.GetGameObject());
    rb.system = nullptr;
    rb.body = nullptr;
    rb.velocity = {};
    rb.angularVelocity = 0;
    if (it == impl->bodies.end()) return;
    Impl::BodySlot& b = *it->second;
    b.rigidbody = nullptr;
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
    if (auto again = impl->bodies.find(&rb.GetGameObject()); again != impl->bodies.end())
        impl->ReleaseIfEmpty(*again->second);
}

void PhysicsSystem::Forget(Rigidbody2D& rb) {
    if (rb.system != this) return;
    rb.system = nullptr;
    rb.body = nullptr;
    for (auto& [owner, slot] : impl->bodies) {
        if (slot->rigidbody != &rb) continue;
        slot->rigidbody = nullptr;
        if (!slot->colliders.empty()) slot->body->SetType(b2_staticBody);
        impl->ReleaseIfEmpty(*slot);
        return;
    }
}

void PhysicsSystem::ShapeChanged(Collider2D& collider) {
    auto it = impl->colliders.find(&collider);
    if (it == impl->colliders.end() || !it->second->fixture) return;
    Impl::ColliderSlot& s = *it->second;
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

void PhysicsSystem::Sync() {
    for (auto& [owner, slot] : impl->bodies) {
        Impl::BodySlot& b = *slot;
        impl->SyncPose(b);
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
            Geometry g = impl->GeometryOf(*s);
            if (g == s->geometry) continue;
            s->geometry = g;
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

void PhysicsSystem::Step(float dt) {
    Sync();
    for (auto& [owner, slot] : impl->bodies)
        if (slot->rigidbody && slot->rigidbody->constraints == RigidbodyConstraints2D::FreezeAll) {
            slot->body->SetLinearVelocity(b2Vec2(0, 0));
            slot->body->SetAngularVelocity(0);
        }
    impl->world.Step(dt, kVelocityIterations, kPositionIterations);

    // Moving bodies back to their Transforms; frozen ones back where they were.
    for (auto& [owner, slot] : impl->bodies) {
        Impl::BodySlot& b = *slot;
        if (!b.rigidbody || b.body->GetType() == b2_staticBody || !b.body->IsEnabled()) continue;
        if (b.rigidbody->constraints == RigidbodyConstraints2D::FreezeAll) {
            b.body->SetTransform(b2Vec2(b.pose.position.x, b.pose.position.y), b.pose.angle);
            b.body->SetLinearVelocity(b2Vec2(0, 0));
            b.body->SetAngularVelocity(0);
            continue;
        }
        Vec2 p{b.body->GetPosition().x, b.body->GetPosition().y};
        float a = b.body->GetAngle();
        if (Near(p, b.pose.position, 0) && Near(a, b.pose.angle, 0)) continue;
        Transform& t = b.owner->GetTransform();
        t.SetPosition({p.x, p.y, t.Position().z});
        if (!Near(a, b.pose.angle, 0))
            t.SetRotation(Quat::AngleAxis((a - b.pose.angle) * kRad2Deg, {0, 0, 1}) * t.Rotation());
        b.pose = {p, a};
        b.version = t.Version();
    }
    Dispatch();
}

// --- contacts ---------------------------------------------------------------------------

namespace {
using Callback = void (Component::*)(const Contact2D&);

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
    std::vector<GameObject*> receivers{&own.GetGameObject()};
    if (ownBody && &ownBody->GetGameObject() != &own.GetGameObject()) receivers.push_back(&ownBody->GetGameObject());
    for (GameObject* o : receivers) {
        std::vector<Ref<Component>> comps;
        for (auto& c : o->Components()) comps.emplace_back(c.get());
        Ref<GameObject> object(o);
        for (auto& ref : comps) {
            Component* c = ref.Get();
            if (!c || !c->Enabled() || !object || !object->ActiveInHierarchy()) continue;
            GuardCallback(*c, what, [&] { (c->*fn)(contact); });
        }
    }
}
}  // namespace

void PhysicsSystem::Dispatch() {
    std::vector<ContactRecord> records = impl->buffer.Take();
    for (const ContactRecord& r : records) {
        auto key = std::minmax(r.serialA, r.serialB);
        if (r.begin) {
            Collider2D* a = r.a.Get();
            Collider2D* b = r.b.Get();
            if (!Live(a) || !Live(b)) continue;
            impl->entered[key] = r.isTrigger;
            Deliver(*a, *b, AttachedRigidbody(*b), AttachedRigidbody(*a), r, -r.normal, true);
            if (Live(b) && Live(r.a.Get()))
                Deliver(*b, *a, AttachedRigidbody(*a), AttachedRigidbody(*b), r, r.normal, true);
        } else {
            auto it = impl->entered.find(key);
            if (it == impl->entered.end()) continue;
            ContactRecord exit = r;
            exit.isTrigger = it->second;
            impl->entered.erase(it);
            Collider2D* a = r.a.Get();
            Collider2D* b = r.b.Get();
            if (!a || !b) continue;
            if (Live(a)) Deliver(*a, *b, AttachedRigidbody(*b), AttachedRigidbody(*a), exit, {}, false);
            if (Live(b) && r.a.Get()) Deliver(*b, *a, AttachedRigidbody(*a), AttachedRigidbody(*b), exit, {}, false);
        }
    }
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

std::vector<Collider2D*> Sorted(std::vector<const FixtureTag*>& tags) {
    std::sort(tags.begin(), tags.end(), [](const FixtureTag* x, const FixtureTag* y) { return x->serial < y->serial; });
    std::vector<Collider2D*> out;
    out.reserve(tags.size());
    for (const FixtureTag* t : tags) out.push_back(t->collider);
    return out;
}

class Collect final : public b2QueryCallback {
public:
    template <class Test>
    Collect(LayerMask mask, bool triggers, Test test) : mask(mask), triggers(triggers), test(std::move(test)) {}
    bool ReportFixture(b2Fixture* f) override {
        if (Accepts(f, mask, triggers) && test(f)) found.push_back(TagOf(f));
        return true;
    }
    std::vector<const FixtureTag*> found;

private:
    LayerMask mask;
    bool triggers;
    std::function<bool(b2Fixture*)> test;
};

class Closest final : public b2RayCastCallback {
public:
    Closest(LayerMask mask, bool triggers) : mask(mask), triggers(triggers) {}
    float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
        if (!Accepts(f, mask, triggers)) return -1;
        hit = f;
        hitPoint = point;
        hitNormal = normal;
        hitFraction = fraction;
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
    if (dir.SqrLength() == 0 || !(distance > 0)) return std::nullopt;
    float length = std::min(distance, kRayLimit);
    Sync();
    Closest cb(mask, includeTriggers);
    Vec2 end = origin + dir * length;
    impl->world.RayCast(&cb, b2Vec2(origin.x, origin.y), b2Vec2(end.x, end.y));
    if (!cb.hit) return std::nullopt;
    RaycastHit2D hit;
    hit.collider = TagOf(cb.hit)->collider;
    hit.gameObject = &hit.collider->GetGameObject();
    hit.point = {cb.hitPoint.x, cb.hitPoint.y};
    hit.normal = {cb.hitNormal.x, cb.hitNormal.y};
    hit.fraction = cb.hitFraction;
    hit.distance = cb.hitFraction * length;
    return hit;
}

std::vector<Collider2D*> PhysicsSystem::OverlapCircleAll(Vec2 point, float radius, LayerMask mask, bool includeTriggers) {
    if (!(radius >= 0)) return {};
    Sync();
    b2CircleShape circle;
    circle.m_p.Set(point.x, point.y);
    circle.m_radius = std::max(radius, kMinExtent);
    b2Transform identity;
    identity.SetIdentity();
    Collect cb(mask, includeTriggers, [&](b2Fixture* f) {
        return b2TestOverlap(&circle, 0, f->GetShape(), 0, identity, f->GetBody()->GetTransform());
    });
    b2AABB box;
    box.lowerBound.Set(point.x - circle.m_radius, point.y - circle.m_radius);
    box.upperBound.Set(point.x + circle.m_radius, point.y + circle.m_radius);
    impl->world.QueryAABB(&cb, box);
    return Sorted(cb.found);
}

std::vector<Collider2D*> PhysicsSystem::OverlapPointAll(Vec2 point, LayerMask mask, bool includeTriggers) {
    Sync();
    b2Vec2 p(point.x, point.y);
    Collect cb(mask, includeTriggers, [p](b2Fixture* f) { return f->TestPoint(p); });
    b2AABB box;
    box.lowerBound.Set(point.x - kMinExtent, point.y - kMinExtent);
    box.upperBound.Set(point.x + kMinExtent, point.y + kMinExtent);
    impl->world.QueryAABB(&cb, box);
    return Sorted(cb.found);
}

// --- installation -----------------------------------------------------------------------

namespace {
template <class T>
void AttachExisting(GameObject& o, PhysicsSystem& physics) {
    if (!o.ActiveInHierarchy()) return;
    for (T* c : o.GetComponents<T>())
        if (c->IsActiveAndEnabled()) physics.Attach(*c);
    for (Transform* child : o.GetTransform().Children()) AttachExisting<T>(child->GetGameObject(), physics);
}
}  // namespace

PhysicsSystem& InstallPhysics(World& world) { return InstallPhysics(world, PhysicsSettings::Global()); }

PhysicsSystem& InstallPhysics(World& world, const PhysicsSettings& settings) {
    if (auto* existing = world.GetSystem<PhysicsSystem>()) return *existing;
    PhysicsSystem* physics = world.AddSystem(std::make_unique<PhysicsSystem>(settings));
    if (!world.GetSystem<PointerSystem>()) world.AddSystem(std::make_unique<PointerSystem>(world));
    for (GameObject* root : world.Roots()) AttachExisting<Rigidbody2D>(*root, *physics);
    for (GameObject* root : world.Roots()) AttachExisting<Collider2D>(*root, *physics);
    return *physics;
}

}  // namespace eng
