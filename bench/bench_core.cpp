// Engine core costs: event raise, routine start/finish, timed calls due at once, scene loading.
#include <benchmark/benchmark.h>

#include "engine/content/SceneLoader.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

using namespace eng;

namespace {
struct Host : Component {};

void BM_EventRaise8Listeners(benchmark::State& state) {
    Event<int> e;
    int sum = 0;
    for (int i = 0; i < 8; ++i) e.AddListener([&sum](int v) { sum += v; });
    for (auto _ : state) e.Invoke(1);
    benchmark::DoNotOptimize(sum);
}
BENCHMARK(BM_EventRaise8Listeners);

Routine OneFrame() { co_await NextFrame{}; }

void BM_ThousandRoutinesStartAndFinish(benchmark::State& state) {
    World w;
    Host& h = w.CreateObject("h").AddComponent<Host>();
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i) h.StartRoutine(OneFrame());
        w.Step(1 / 60.f);
    }
}
BENCHMARK(BM_ThousandRoutinesStartAndFinish)->Unit(benchmark::kMicrosecond);

void BM_ThousandTimedCallsDueInOneFrame(benchmark::State& state) {
    World w;
    Host& h = w.CreateObject("h").AddComponent<Host>();
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        for (int i = 0; i < 1000; ++i) h.Schedule("t", [&n] { ++n; }, 0.001f);
        state.ResumeTiming();
        w.Step(1 / 60.f);
    }
    benchmark::DoNotOptimize(n);
}
BENCHMARK(BM_ThousandTimedCallsDueInOneFrame)->Unit(benchmark::kMicrosecond);

void BM_LoadGameScene(benchmark::State& state) {
    Log::SetEcho(false);
    for (auto _ : state) {
        World w;
        SceneLoader::LoadScene(w, "scenes/game.json");
        benchmark::DoNotOptimize(w.ObjectCount());
    }
}
BENCHMARK(BM_LoadGameScene)->Unit(benchmark::kMicrosecond);
}  // namespace
