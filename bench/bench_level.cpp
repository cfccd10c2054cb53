// Whole battles of the authored levels in the real game scene, headless, bought like the balance
// bot does:
//   HeaviestLevelAt16x   level 20 at time scale 16: wall time per game second, the p50 and p99
//                        frame, heap allocations per steady frame (the middle of the level),
//                        enemies and bullets alive at the peak
//   WholeLevel/<n>       level n played to its end at time scale 16: game seconds per wall
//                        second (fast-forward speed)
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <new>
#include <vector>

#include "game/Battle/BattleGame.h"

namespace {
std::atomic<long long> allocations{0};
}

void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace {

using Clock = std::chrono::steady_clock;

void HeaviestLevelAt16x(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        battle::Game game("bench-heavy", 2019);  // the bot's second seed of level 20 (a win at normal speed)
        game.PrepareLevel(19);
        game.SpendLikeABot();
        std::vector<double> frames;
        long long steadyAllocations = 0;
        int steadyFrames = 0;
        auto last = Clock::now();
        auto start = last;
        double gameStart = game.World().GetClock().time;
        long long before = allocations.load();
        state.ResumeTiming();
        battle::Result r = game.Play(1200, 16, [&] {
            auto now = Clock::now();
            frames.push_back(std::chrono::duration<double, std::milli>(now - last).count());
            last = now;
            long long a = allocations.load();
            double t = game.World().GetClock().time - gameStart;
            // The steady middle: waves running, pools warm, before the end is near.
            if (t > 40 && t < 100) {
                steadyAllocations += a - before;
                ++steadyFrames;
            }
            before = a;
        });
        state.PauseTiming();
        double wall = std::chrono::duration<double>(Clock::now() - start).count();
        std::sort(frames.begin(), frames.end());
        auto pct = [&](double p) { return frames.empty() ? 0 : frames[static_cast<size_t>(p * (frames.size() - 1))]; };
        state.counters["game_s"] = r.gameSeconds;
        state.counters["wall_ms_per_game_s"] = 1000 * wall / std::max(r.gameSeconds, 1e-9);
        state.counters["frame_p50_ms"] = pct(0.5);
        state.counters["frame_p99_ms"] = pct(0.99);
        state.counters["allocs_per_steady_frame"] = steadyFrames ? double(steadyAllocations) / steadyFrames : 0;
        state.counters["peak_enemies"] = r.peakEnemies;
        state.counters["peak_bullets"] = r.peakBullets;
        state.counters["won"] = r.won;
        state.ResumeTiming();
    }
}
BENCHMARK(HeaviestLevelAt16x)->Unit(benchmark::kMillisecond)->Iterations(1);

void WholeLevel(benchmark::State& state) {
    int index = static_cast<int>(state.range(0)) - 1;
    for (auto _ : state) {
        state.PauseTiming();
        battle::Game game("bench-level", 7);
        game.PrepareLevel(index);
        game.SpendLikeABot();
        state.ResumeTiming();
        auto start = Clock::now();
        battle::Result r = game.Play(1200, 16);
        double wall = std::chrono::duration<double>(Clock::now() - start).count();
        state.counters["game_s"] = r.gameSeconds;
        state.counters["times_real_time"] = r.gameSeconds / std::max(wall, 1e-9);
    }
}
BENCHMARK(WholeLevel)->Arg(1)->Arg(10)->Arg(20)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
