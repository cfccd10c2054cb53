// The cost of one PlaySound with a warm audio-source pool: catalogue lookup, a source lent from
// the pool, its clip, volume and pitch drawn, playback started on the null device and the track
// routine started. The frames that let tracks end and give their sources back run untimed, one
// every eight plays, so the pool never has to grow while timing.
#include <benchmark/benchmark.h>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/Locator.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/Manager/AudioManager.h"
#include "game/Manager/PoolManager.h"
#include "game/Manager/ServicesManager.h"

namespace {

constexpr int kFrameEvery = 8;

void RunToEnd(eng::World& world, eng::Component& host, eng::Routine routine) {
    eng::RoutineHandle h = host.StartRoutine(std::move(routine));
    for (int i = 0; i < 600 && host.IsRunning(h); ++i) world.StepFrames(1);
}

void BM_PlaySoundWarmPool(benchmark::State& state) {
    eng::Log::SetEcho(false);
    eng::NullAudioDevice device;
    eng::ScopedProvide<eng::AudioDevice> provide(&device);
    device.Mixer().Load(eng::Content::FileOf("audio/mixer.json"));
    ServicesManager services;
    services.Init();
    {
        eng::World world;
        world.AddSystem(std::make_unique<eng::AudioSystem>());
        eng::Json scene = eng::Json::parse(R"({"objects": [
            {"name": "Pools", "components": [{"type": "PoolManager", "audioSourcesContainer": "Pools/Sources",
              "audioComponent": {"prefab": "templates/audio/audio_source.json", "poolSize": 64}}],
             "children": [{"name": "Sources"}]},
            {"name": "Audio", "components": [{"type": "AudioManager",
              "soundsReference": ["data/audio/ui_click_button.json", "data/audio/arrow_hit.json"]}]}
        ]})");
        eng::SceneLoader::LoadSceneJson(world, scene, "bench");
        auto* pools = world.Find("Pools")->GetComponent<PoolManager>();
        auto* audio = world.Find("Audio")->GetComponent<AudioManager>();
        services.Register<PoolManager>(pools);
        services.Register<AudioManager>(audio);
        RunToEnd(world, *pools, pools->Init({}));
        RunToEnd(world, *audio, audio->Init({}));

        // Warm-up at the timed pace, so the pool has reached the size that pace needs.
        int n = 0;
        for (; n < 200 * kFrameEvery; ++n) {
            audio->PlaySound((n & 1) ? "arrow_hit" : "ui_click_button");
            if ((n + 1) % kFrameEvery == 0) world.StepFrames(1);
        }
        int warm = pools->AudioSourcePool().Pool()->BuiltCount();
        for (auto _ : state) {
            audio->PlaySound((n & 1) ? "arrow_hit" : "ui_click_button");
            if (++n % kFrameEvery == 0) {
                state.PauseTiming();
                world.StepFrames(1);
                state.ResumeTiming();
            }
        }
        state.SetItemsProcessed(state.iterations());
        state.counters["pool_size"] = double(warm);
        state.counters["grown_while_timed"] = double(pools->AudioSourcePool().Pool()->BuiltCount() - warm);
    }
    ServicesManager::Instance = nullptr;
}
BENCHMARK(BM_PlaySoundWarmPool);

}  // namespace
