// Lending a bullet from its pool and giving it back, against making the same template and
// destroying it. Both step one frame every 64 operations, so destroyed copies are freed as in
// play. The ratio of the two times is the saving a pool buys per shot.
#include <benchmark/benchmark.h>

#include "engine/content/Assets.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsSystem.h"
#include "game/Manager/PoolManager.h"

namespace {

constexpr int kFrameEvery = 64;
const char* const kTemplate = "templates/bullets/straight_bullet.json";

void BM_PoolGetReturn(benchmark::State& state) {
    eng::Log::SetEcho(false);
    eng::World world;
    eng::InstallPhysics(world, eng::PhysicsSettings());
    eng::GameObject& container = world.CreateObject("Bullets");
    PoolManager::PoolItem<ABullet> item(eng::Assets::LoadPrefab(kTemplate), 4);
    item.Init(&container.GetTransform());
    APool<ABullet>& pool = *item.Pool();
    int n = 0;
    for (auto _ : state) {
        ABullet* bullet = pool.Get();
        benchmark::DoNotOptimize(bullet);
        pool.Return(bullet);
        if (++n % kFrameEvery == 0) world.StepFrames(1);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PoolGetReturn);

void BM_InstantiateDestroy(benchmark::State& state) {
    eng::Log::SetEcho(false);
    eng::World world;
    eng::InstallPhysics(world, eng::PhysicsSettings());
    eng::GameObject& container = world.CreateObject("Bullets");
    std::shared_ptr<eng::Prefab> prefab = eng::Assets::LoadPrefab(kTemplate);
    int n = 0;
    for (auto _ : state) {
        eng::GameObject* copy = eng::SceneLoader::Instantiate(*prefab, &container);
        benchmark::DoNotOptimize(copy);
        world.Destroy(*copy);
        if (++n % kFrameEvery == 0) world.StepFrames(1);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_InstantiateDestroy);

}  // namespace
