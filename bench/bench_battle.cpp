// One frame of a battle-sized headless scene: 100 bodies walking their lanes by velocity, 30
// weapons striking (10 melee, 10 archers aiming at walkers, 10 shotguns whose pellets fly their
// whole lifetime through the lanes), about 200 pooled bullets in flight, 50 particles and 40
// interface widgets, with the systems the headless game installs. Heap allocations are counted
// by a global operator new: "allocs/frame" is the mean over the measured frames, "max allocs"
// the worst single frame, "steady allocs/frame" the mean once the pools have grown to what the
// battle needs (the last two thirds of the frames); "bullets" the mean number in flight.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <new>

#include "engine/anim/AnimationSystem.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SoftwareRenderDevice.h"
#include "game/Components/HealthComponent.h"
#include "game/Manager/PoolManager.h"
#include "game/Manager/ServicesManager.h"
#include "game/Weapon/AWeapon.h"
#include "game/Weapon/WeaponSounds.h"

namespace {
// Running total of allocation requests since the program started, not of bytes. Frees do not lower
// it and nothing resets it, so a reader takes the difference between two readings, as
// BM_BattleFrame does around each Step.
uint64_t g_allocations = 0;
}

// malloc may answer a request for 0 bytes with null, while operator new must return a usable
// pointer or throw, so an empty request asks for 1 byte.
void* operator new(std::size_t size) {
    ++g_allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
// Forwards to the single-object form, which does the counting, so an array adds one to the total
// and not two.
void* operator new[](std::size_t size) { return operator new(size); }
// Allocates by itself instead of forwarding to the throwing form, because failure here has to come
// back as null.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    ++g_allocations;
    return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t& t) noexcept { return operator new(size, t); }
// aligned_alloc is given a size that is a multiple of the alignment, so the request is rounded up:
// 40 bytes at alignment 32 become (40 + 31) / 32 * 32 = 64, and 0 bytes count as 1 and become 32.
void* operator new(std::size_t size, std::align_val_t align) {
    ++g_allocations;
    std::size_t a = static_cast<std::size_t>(align);
    if (void* p = std::aligned_alloc(a, (std::max<std::size_t>(size, 1) + a - 1) / a * a)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size, std::align_val_t align) { return operator new(size, align); }
// Every operator new above takes its memory from malloc or aligned_alloc, and free releases both,
// so all the delete forms can end there. A new form with another source of memory would need its
// own matching delete.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }

namespace {

constexpr int kEnemyLayer = 11;  // "Enemy" in content/physics.json
constexpr int kEmptyLayer = 12;  // a layer no walker is on: pellets fly through the lanes
constexpr int kLanes = 10;
constexpr int kWalkersPerLane = 10;
constexpr float kLaneGap = 3;

// Walks its lane back and forth by velocity and never dies, so every strike finds a body.
struct Walker : eng::Component {
    // The sign is the direction along x; OnUpdate flips it at the ends of the lane.
    float speed = 1;
    void OnUpdate() override {
        auto* body = GetComponent<eng::Rigidbody2D>();
        float x = GetTransform().Position().x;
        // Turns only a walker that is heading outwards. One at x = 18.01 with speed 1 gets -1; if
        // it is still past 18 on the next frame, the sign check leaves it alone, where a test of
        // position alone would flip it back and pin it to the edge.
        if ((x > 18 && speed > 0) || (x < 2 && speed < 0)) speed = -speed;
        body->SetVelocity({speed, 0});
        auto* health = GetComponent<HealthComponent>();
        if (health->IsDead()) health->Set(1000000);
    }
};

// Asks its weapon every frame and attacks as soon as it has reloaded, so the weapons strike at
// their own pace. A frame without a weapon does nothing.
struct StrikeDriver : eng::Component {
    eng::Ref<VornWeapon::AWeapon> weapon;
    void OnUpdate() override {
        if (weapon && weapon->IsReloaded()) weapon->Attack();
    }
};

eng::GameObject& Walk(eng::World& world, eng::Vec2 at, float speed) {
    eng::GameObject& o = world.CreateObject("Walker");
    // Stays inactive until the layer, position, components and speed are all set, so the object
    // first becomes active complete.
    o.SetActive(false);
    o.SetLayer(kEnemyLayer);
    o.GetTransform().SetPosition({at.x, at.y, 0});
    auto& body = o.AddComponent<eng::Rigidbody2D>();
    body.SetGravityScale(0);
    body.SetConstraints(eng::RigidbodyConstraints2D::FreezeRotation);
    o.AddComponent<eng::CircleCollider2D>().SetRadius(0.3f);
    o.AddComponent<HealthComponent>().Set(1000000);
    o.AddComponent<Walker>().speed = speed;
    o.SetActive(true);
    return o;
}

eng::Json Rect(eng::Vec2 at) {
    return {{"type", "RectTransform"}, {"anchoredPosition", {at.x, at.y}}, {"sizeDelta", {120, 40}}};
}

// Owns the whole scene for one benchmark run. Members are destroyed in reverse order, so the
// device has to stay declared before the world: the render system inside the world holds a plain
// pointer to it. pools points at a component the world owns.
struct Battle {
    std::unique_ptr<eng::RenderDevice> device = eng::SoftwareRenderDevice::Create();
    eng::World world;
    ServicesManager services;
    PoolManager* pools = nullptr;

    // The order of the steps matters: the pools are filled and registered before any weapon is
    // loaded, and the walkers exist before the weapons that aim at them.
    Battle() {
        eng::Log::SetEcho(false);
        eng::Random::Seed(5);
        eng::InstallPhysics(world);
        eng::InstallAnimation(world);
        world.AddSystem(std::make_unique<eng::RenderSystem>(device.get()));
        services.Init();
        // A player that does nothing, so strikes need no audio set up here. It is static state,
        // which the destructor clears.
        WeaponSounds::SetPlayer([](const std::string&) {});
        eng::Json scene = {
            {"objects",
             {{{"name", "Pools"},
               {"components",
                {{{"type", "PoolManager"},
                  {"bulletsContainer", "Pools"},
                  {"bulletsPoolSize", 260},
                  {"bulletsReference", {"templates/bullets/straight_bullet.json", "templates/bullets/arrow.json"}}}}}}}}};
        eng::SceneLoader::LoadSceneJson(world, scene, "battle");
        pools = world.Find("Pools")->GetComponent<PoolManager>();
        services.Register<PoolManager>(pools);
        // Init is a routine and advances only with the world's frames, so the loop below steps the
        // world until it has finished.
        eng::RoutineHandle init = pools->StartRoutine(pools->Init(nullptr));
        while (pools->IsRunning(init)) world.StepFrames(1);

        // Filled lane by lane, so walker i of a lane is at lane * kWalkersPerLane + i; the choice
        // of targets below relies on this. Starting positions run from x = 2 to 16.4, within the
        // turning points, and neighbours set off in opposite directions.
        std::vector<eng::GameObject*> walkers;
        for (int lane = 0; lane < kLanes; ++lane)
            for (int i = 0; i < kWalkersPerLane; ++i)
                walkers.push_back(&Walk(world, {2 + 1.6f * static_cast<float>(i), kLaneGap * static_cast<float>(lane)},
                                        i % 2 ? 1.0f : -1.0f));

        const char* kinds[] = {"MeleeWeapon", "RangedWeapon", "ShotgunWeapon"};
        const char* bullets[] = {"", "arrow", "bullet"};
        for (int k = 0; k < 3; ++k)
            for (int lane = 0; lane < kLanes; ++lane) {
                float y = kLaneGap * static_cast<float>(lane);
                eng::Json weapon = {{"type", kinds[k]}, {"Range", 1.5}};
                if (k > 0) weapon["bulletID"] = bullets[k];
                // Melee weapons stand in the middle of the lane, the others to the left of it at
                // different heights. For lane 2, y is 6: melee at (10, 7), archer at (-2, 6.5),
                // shotgun at (-2, 7).
                eng::Vec2 at = k == 0 ? eng::Vec2{10, y + 1} : eng::Vec2{-2, y + 0.5f * static_cast<float>(k)};
                eng::Json w = {{"objects", {{{"name", "W"}, {"position", {at.x, at.y}}, {"components", {weapon}}}}}};
                eng::SceneLoader::LoadSceneJson(world, w, "battle");
                // Takes the newest root to be the weapon just loaded, so it must be read before
                // the decoy is created.
                eng::GameObject* o = world.Roots().back();
                auto* a = o->GetComponent<VornWeapon::AWeapon>();
                bool shotgun = k == 2;
                a->Init(eng::LayerMask::Of(shotgun ? kEmptyLayer : kEnemyLayer), WeaponProperties(shotgun ? 1.8f : 2, 10));
                // Melee weapon and archer share the sixth walker of their lane, index 35 for lane
                // 3. A shotgun gets a decoy that stays at x = 40, level with the weapon and far
                // beyond the walkers' turning point.
                eng::GameObject& aim = shotgun ? world.CreateObject("Decoy") : *walkers[lane * kWalkersPerLane + 5];
                if (shotgun) aim.GetTransform().SetPosition({40, y + 1, 0});
                a->SetTarget(&aim.GetTransform());
                o->AddComponent<StrikeDriver>().weapon = a;
            }

        // 50 particles: five looping emitters of ten a second, each living a second.
        for (int i = 0; i < 5; ++i) {
            eng::Json fx = {{"objects",
                             {{{"name", "Sparks"},
                               {"position", {4.0f * static_cast<float>(i), 30}},
                               {"components",
                                {{{"type", "ParticleSystem"}, {"loop", true}, {"rateOverTime", 10},
                                  {"startLifetime", {1, 1}}, {"startSpeed", {1, 2}}, {"sprite", "sprites/ui/spark.svg"},
                                  {"sortingLayerName", "Effects"}}}}}}}};
            eng::SceneLoader::LoadSceneJson(world, fx, "battle");
        }

        // 40 widgets: 20 images and 20 texts on one canvas.
        eng::Json children = eng::Json::array();
        for (int i = 0; i < 20; ++i) {
            eng::Vec2 at{-500 + 50.0f * static_cast<float>(i), 300};
            children.push_back({{"name", "Icon"}, {"components", {Rect(at), {{"type", "Image"}, {"sprite", "sprites/ui/spark.svg"}}}}});
            children.push_back({{"name", "Label"},
                                {"components", {Rect({at.x, at.y - 50}), {{"type", "Text"}, {"text", std::to_string(i * 10)}, {"fontSize", 24}}}}});
        }
        eng::Json ui = {{"objects",
                         {{{"name", "UI"},
                           {"components",
                            {{{"type", "RectTransform"}, {"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"sizeDelta", {0, 0}}},
                             {{"type", "Canvas"}, {"renderMode", "ScreenSpaceOverlay"}}}},
                           {"children", children}}}}};
        eng::SceneLoader::LoadSceneJson(world, ui, "battle");
        world.StepGameSeconds(5);  // pools warm, every weapon reloading, bullets in flight
    }
    // Runs before the members are destroyed and clears the static state the fixture used, which
    // would otherwise outlive it.
    ~Battle() {
        WeaponSounds::SetPlayer({});
        ServicesManager::Instance = nullptr;
    }

    // A bullet that was built but is not queued in its pool is out on loan, so 260 built with 160
    // queued means 100 in flight. The result is the sum over both pools.
    int BulletsInFlight() {
        int n = 0;
        for (const char* id : {"bullet", "arrow"}) {
            APool<ABullet>* pool = pools->BulletPool(id)->Pool();
            n += pool->BuiltCount() - static_cast<int>(pool->QueuedCount());
        }
        return n;
    }
};

void BM_BattleFrame(benchmark::State& state) {
    Battle battle;
    uint64_t allocations = 0, worst = 0, steady = 0;
    int64_t bullets = 0, frame = 0;
    // With 3000 iterations this is 1000: frames 0 to 999 count as warm-up and the remaining 2000
    // as steady.
    const int64_t steadyFrom = state.max_iterations / 3;
    for (auto _ : state) {
        // Read directly around Step, so allocations made by the bookkeeping below stay out of the
        // figures.
        uint64_t before = g_allocations;
        battle.world.Step(1.0f / 60.0f);
        uint64_t made = g_allocations - before;
        allocations += made;
        if (frame++ >= steadyFrom) steady += made;
        worst = std::max(worst, made);
        bullets += battle.BulletsInFlight();
    }
    double frames = static_cast<double>(state.iterations());
    state.counters["allocs/frame"] = static_cast<double>(allocations) / frames;
    state.counters["max allocs"] = static_cast<double>(worst);
    // Divides by the steady frames only, 3000 - 1000 = 2000, so 5000 allocations among them give
    // 2.5. The lower bound of 1 keeps the divisor above zero.
    state.counters["steady allocs/frame"] = static_cast<double>(steady) / std::max<double>(1, frames - steadyFrom);
    state.counters["bullets"] = static_cast<double>(bullets) / frames;
    // Read once after the last frame, so it is a final count and not a mean.
    state.counters["objects"] = static_cast<double>(battle.world.ObjectCount());
}
// A fixed count makes each run cover the same 50 seconds of game time (3000 / 60), so the split
// between warm-up and steady frames does not shift with the speed of the machine.
BENCHMARK(BM_BattleFrame)->Unit(benchmark::kMicrosecond)->Iterations(3000);

}  // namespace
