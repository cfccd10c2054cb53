// Engine core costs: event raise and add, a service lookup, routine start/finish, timed calls
// due at once and waiting, deactivating one object among many that hold timers and routines,
// scene loading.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/content/SceneLoader.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/Manager/ServicesManager.h"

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

// Adding (and removing) one listener on an event that already holds 100.
void BM_EventAddRemoveOn100(benchmark::State& state) {
    Event<int> e;
    int sum = 0;
    for (int i = 0; i < 100; ++i) e.AddListener([&sum](int v) { sum += v; });
    for (auto _ : state) {
        auto id = e.AddListener([&sum](int v) { sum -= v; });
        e.RemoveListener(id);
    }
    benchmark::DoNotOptimize(sum);
}
BENCHMARK(BM_EventAddRemoveOn100);

// A long-lived event that 1000 short-lived objects listened to: their entries once they are gone.
void BM_EventRaiseAfter1000OwnersDestroyed(benchmark::State& state) {
    World w;
    Event<int> e;
    int sum = 0;
    for (int i = 0; i < 1000; ++i) {
        GameObject& o = w.CreateObject("listener");
        e.AddListener([&sum](int v) { sum += v; }, &o.AddComponent<Host>());
        w.Destroy(o);
    }
    w.StepFrames(1);
    e.AddListener([&sum](int v) { sum += v; });
    for (auto _ : state) e.Invoke(1);
    benchmark::DoNotOptimize(sum);
}
BENCHMARK(BM_EventRaiseAfter1000OwnersDestroyed);

template <int N>
struct FakeService : IService {
    Routine Init(ProgressCallback) override { co_return; }
};

void BM_ServiceGet(benchmark::State& state) {
    ServicesManager services;
    FakeService<0> a;
    FakeService<1> b;
    FakeService<2> c;
    FakeService<3> d;
    services.Register<FakeService<0>>(&a);
    services.Register<FakeService<1>>(&b);
    services.Register<FakeService<2>>(&c);
    services.Register<FakeService<3>>(&d);
    for (auto _ : state) benchmark::DoNotOptimize(services.Get<FakeService<2>>());
}
BENCHMARK(BM_ServiceGet);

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

// A frame in which none of 1000 repeating timed calls is due.
void BM_FrameWithThousandTimedCallsWaiting(benchmark::State& state) {
    World w;
    Host& h = w.CreateObject("h").AddComponent<Host>();
    int n = 0;
    for (int i = 0; i < 1000; ++i) h.ScheduleRepeating("reload", [&n] { ++n; }, 1e6f, 1e6f);
    for (auto _ : state) w.Step(1 / 60.f);
    benchmark::DoNotOptimize(n);
}
BENCHMARK(BM_FrameWithThousandTimedCallsWaiting)->Unit(benchmark::kMicrosecond);

Routine Waits() { co_await WaitForSeconds{1e6f}; }

// Deactivating and reactivating one of 1000 objects that each hold a timed call and a routine.
void BM_DeactivateOneOfThousandBusyObjects(benchmark::State& state) {
    World w;
    std::vector<GameObject*> objects;
    for (int i = 0; i < 1000; ++i) {
        GameObject& o = w.CreateObject("busy");
        Host& h = o.AddComponent<Host>();
        h.ScheduleRepeating("reload", [] {}, 1e6f, 1e6f);
        h.StartRoutine(Waits());
        objects.push_back(&o);
    }
    size_t i = 0;
    for (auto _ : state) {
        GameObject& o = *objects[i++ % objects.size()];
        o.SetActive(false);
        o.SetActive(true);
        Host& h = *o.GetComponent<Host>();
        h.ScheduleRepeating("reload", [] {}, 1e6f, 1e6f);
        h.StartRoutine(Waits());
        state.PauseTiming();
        w.Step(1 / 60.f);  // frees what the deactivation ended
        state.ResumeTiming();
    }
}
BENCHMARK(BM_DeactivateOneOfThousandBusyObjects);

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
