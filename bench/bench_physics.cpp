// Physics cost at battle size: one fixed step with 300 dynamic bodies moving through each other
// (triggers and solids on a 20 x 15 grid, contacts dispatched), and one circle overlap query
// among 300 colliders.
#include <benchmark/benchmark.h>

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody2D.h"

namespace {

using namespace eng;

constexpr int kBodies = 300;

struct Battle {
    World world;
    PhysicsSystem& physics = InstallPhysics(world, PhysicsSettings());
    explicit Battle(bool dynamic) {
        Random::Seed(7);
        for (int i = 0; i < kBodies; ++i) {
            GameObject& o = world.CreateObject("unit");
            o.GetTransform().SetPosition(Vec3(static_cast<float>(i % 20), static_cast<float>(i / 20), 0));
            auto& c = o.AddComponent<CircleCollider2D>();
            c.SetRadius(0.45f);
            c.SetTrigger(i % 3 == 0);
            if (!dynamic) continue;
            auto& rb = o.AddComponent<Rigidbody2D>();
            rb.SetGravityScale(0);
            rb.SetVelocity({Random::Range(-2.0f, 2.0f), Random::Range(-2.0f, 2.0f)});
        }
    }
};

void BM_StepWith300DynamicBodies(benchmark::State& state) {
    Battle battle(true);
    for (auto _ : state) battle.physics.Step(0.02f);
}
BENCHMARK(BM_StepWith300DynamicBodies);

void BM_OverlapCircleAmong300Colliders(benchmark::State& state) {
    Battle battle(false);
    float x = 0;
    for (auto _ : state) {
        x = x > 19 ? 0 : x + 0.37f;
        benchmark::DoNotOptimize(Physics2D::OverlapCircleAll({x, 7}, 2.0f));
    }
}
BENCHMARK(BM_OverlapCircleAmong300Colliders);

}  // namespace
