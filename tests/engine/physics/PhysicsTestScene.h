// A headless world with physics (no gravity, layers "Default", "Bullet", "Enemy", "Wall"; every
// pair collides unless a test says otherwise) and helpers to make bodies and record contacts.
#pragma once
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Contact2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody2D.h"

namespace physics_test {

using namespace eng;

// Indices into layerNames and the collision matrix. Objects made without a layer are on 0.
constexpr int kBullet = 8;
constexpr int kEnemy = 9;
constexpr int kWall = 10;

// Only names are set here; gravity and the collision matrix stay as PhysicsSettings builds them.
inline PhysicsSettings TestSettings() {
    PhysicsSettings s;
    s.layerNames[kBullet] = "Bullet";
    s.layerNames[kEnemy] = "Enemy";
    s.layerNames[kWall] = "Wall";
    return s;
}

// Writes every contact callback as "<kind>:<other object name>" into a shared log.
struct ContactRecorder : Component {
    // May stay null: contacts are then still kept, but no line is written.
    std::vector<std::string>* log = nullptr;
    std::vector<Contact2D> contacts;
    // Runs after Note, so the contact is already recorded when a test's own code acts on it. It
    // may be left empty.
    std::function<void(const Contact2D&)> onEnter;
    // Once set it stays set: a callback arrived while the physics system was still stepping.
    bool sawLockedWorld = false;

    // The line starts with the recorder's own name, so "ball" touching "floor" gives "ball
    // collision-enter:floor".
    void Note(const char* kind, const Contact2D& c) {
        if (auto* p = GetWorld().GetSystem<PhysicsSystem>(); p && p->IsStepping()) sawLockedWorld = true;
        // Stored by value, so a test can look at the contact after the callback has returned.
        contacts.push_back(c);
        if (log) log->push_back(Name() + " " + kind + ":" + c.gameObject->Name());
    }
    void OnTriggerEnter2D(const Contact2D& c) override {
        Note("trigger-enter", c);
        if (onEnter) onEnter(c);
    }
    void OnTriggerExit2D(const Contact2D& c) override { Note("trigger-exit", c); }
    void OnCollisionEnter2D(const Contact2D& c) override {
        Note("collision-enter", c);
        if (onEnter) onEnter(c);
    }
    void OnCollisionExit2D(const Contact2D& c) override { Note("collision-exit", c); }
};

struct Scene {
    World world;
    // Must stay declared after world: members are initialised in this order, and InstallPhysics
    // needs a finished world.
    PhysicsSystem& physics;
    std::vector<std::string> log;

    explicit Scene(const PhysicsSettings& settings = TestSettings()) : physics(InstallPhysics(world, settings)) {}

    GameObject& Object(const std::string& name, Vec2 at, int layer = 0) {
        GameObject& o = world.CreateObject(name);
        o.SetLayer(layer);
        o.GetTransform().SetPosition(at);
        return o;
    }
    BoxCollider2D& Box(GameObject& o, Vec2 size, bool trigger = false) {
        auto& c = o.AddComponent<BoxCollider2D>();
        c.SetSize(size);
        c.SetTrigger(trigger);
        return c;
    }
    CircleCollider2D& Circle(GameObject& o, float radius, bool trigger = false) {
        auto& c = o.AddComponent<CircleCollider2D>();
        c.SetRadius(radius);
        c.SetTrigger(trigger);
        return c;
    }
    // Gravity scale is 0 unless a test asks for more, so setting world gravity alone does not move
    // these bodies.
    Rigidbody2D& Body(GameObject& o, BodyType type, float gravityScale = 0) {
        auto& rb = o.AddComponent<Rigidbody2D>();
        rb.SetBodyType(type);
        rb.SetGravityScale(gravityScale);
        return rb;
    }
    // Recorders made here share the scene's log, so its lines show the order of callbacks across
    // objects.
    ContactRecorder& Record(GameObject& o) {
        auto& r = o.AddComponent<ContactRecorder>();
        r.log = &log;
        return r;
    }
    // One fixed step per frame: 50 frames of 0.02 s per game second.
    void Steps(int n) { world.StepFrames(n, 0.02f); }
};

}  // namespace physics_test
