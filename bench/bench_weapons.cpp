// 60 s of game time of 30 weapons (10 melee, 10 archers, 10 shotguns, two strikes a second)
// striking standing targets in a headless world with real physics and pooled bullets. A small
// driver strikes as soon as a weapon is reloaded, as the animation relay would.
#include <benchmark/benchmark.h>

#include "engine/content/SceneLoader.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/Components/HealthComponent.h"
#include "game/Manager/PoolManager.h"
#include "game/Manager/ServicesManager.h"
#include "game/Weapon/AWeapon.h"

namespace {

constexpr int kBulletLayer = 8;
// Target puts its objects on this layer and each weapon's Init gets a mask of it; the two must
// agree for strikes to find their targets.
constexpr int kEnemyLayer = 9;
constexpr int kPerKind = 10;

// Polls its weapon on every update, so the strike rate is set by the reload and rounded to whole
// frames. The reference is empty between adding the component and assigning it, hence the check.
struct StrikeDriver : eng::Component {
    eng::Ref<VornWeapon::AWeapon> weapon;
    void OnUpdate() override {
        if (weapon && weapon->IsReloaded()) weapon->Attack();
    }
};

// Targets that never die, so every strike lands on something.
struct Revive : eng::Component {
    // Needs a HealthComponent on the same object, since the result is used without a null check;
    // Target adds one first.
    void OnUpdate() override {
        auto* h = GetComponent<HealthComponent>();
        if (h->IsDead()) h->Set(1000000);
    }
};

eng::GameObject& Target(eng::World& world, eng::Vec2 at) {
    eng::GameObject& o = world.CreateObject("Target");
    // The object stays inactive until its layer, body, collider and health are all set, and is
    // then switched on as a whole.
    o.SetActive(false);
    o.SetLayer(kEnemyLayer);
    o.GetTransform().SetPosition({at.x, at.y, 0});
    auto& body = o.AddComponent<eng::Rigidbody2D>();
    body.SetGravityScale(0);
    // With no gravity and every axis frozen, hits cannot push a target out of reach during the 60
    // s.
    body.SetConstraints(eng::RigidbodyConstraints2D::FreezeAll);
    o.AddComponent<eng::CircleCollider2D>().SetRadius(0.4f);
    o.AddComponent<HealthComponent>().Set(1000000);
    o.AddComponent<Revive>();
    o.SetActive(true);
    return o;
}

void BM_ThirtyWeaponsForSixtySeconds(benchmark::State& state) {
    eng::Log::SetEcho(false);
    int64_t hits = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Seeding inside the loop starts each iteration from the same random sequence, so the runs
        // are comparable.
        eng::Random::Seed(5);
        auto world = std::make_unique<eng::World>();
        eng::InstallPhysics(*world, eng::PhysicsSettings());
        ServicesManager services;
        services.Init();
        eng::Json scene = {
            {"objects",
             {{{"name", "Pools"},
               {"components",
                {{{"type", "PoolManager"},
                  {"bulletsContainer", "Pools"},
                  {"bulletsPoolSize", 20},
                  {"bulletsReference", {"templates/bullets/straight_bullet.json", "templates/bullets/arrow.json"}}}}}}}}};
        eng::SceneLoader::LoadSceneJson(*world, scene, "bench");
        PoolManager* pools = world->Find("Pools")->GetComponent<PoolManager>();
        services.Register<PoolManager>(pools);
        // Init is a routine that advances only with the world's frames, so the world is stepped
        // until it has finished. This happens while timing is paused and before any weapon can ask
        // for a bullet.
        eng::RoutineHandle init = pools->StartRoutine(pools->Init(nullptr));
        while (pools->IsRunning(init)) world->StepFrames(1);

        const char* kinds[] = {"MeleeWeapon", "RangedWeapon", "ShotgunWeapon"};
        const char* bullets[] = {"", "arrow", "bullet"};
        for (int k = 0; k < 3; ++k)
            for (int i = 0; i < kPerKind; ++i) {
                // Weapons of a kind stand 3 apart and each kind starts 32 after the last: 0 to 27,
                // 32 to 59 and 64 to 91, so the targets of radius 0.4 never overlap.
                float y = static_cast<float>(i * 3 + k * 32);
                // Melee targets stand at 1, within the Range of 1.5, while the others stand at 8
                // so that bullets have to fly.
                eng::GameObject& target = Target(*world, {k == 0 ? 1.0f : 8.0f, y});
                target.GetComponent<HealthComponent>()->onTakedDamage.AddListener(
                    [&hits](eng::GameObject*, float) { ++hits; });
                eng::Json weapon = {{"type", kinds[k]}, {"Range", 1.5}};
                // Melee weapons get no bulletID; the first entry of `bullets` only keeps both
                // arrays on the same index.
                if (k > 0) weapon["bulletID"] = bullets[k];
                eng::Json w = {{"objects", {{{"name", "W"}, {"position", {0, y}}, {"components", {weapon}}}}}};
                eng::SceneLoader::LoadSceneJson(*world, w, "bench");
                // Relies on the weapon just loaded being the last root, so the target has to be
                // created before this load.
                eng::GameObject* o = world->Roots().back();
                auto* a = o->GetComponent<VornWeapon::AWeapon>();
                a->Init(eng::LayerMask::Of(kEnemyLayer), WeaponProperties(2, 10));
                a->SetTarget(&target.GetTransform());
                // The driver comes last, once the weapon has its mask, properties and target.
                o->AddComponent<StrikeDriver>().weapon = a;
            }
        state.ResumeTiming();

        world->StepGameSeconds(60);

        state.PauseTiming();
        // The world goes first, while the local `services` still exists; then the static Instance
        // is cleared so that it cannot point to a local that has ended.
        world.reset();
        ServicesManager::Instance = nullptr;
        state.ResumeTiming();
    }
    state.counters["frames"] = 3600;
    // Hits landed per 60 s run: melee strikes plus bullets and pellets that struck.
    state.counters["hits"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_ThirtyWeaponsForSixtySeconds)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
