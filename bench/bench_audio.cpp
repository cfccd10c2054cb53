// Audio costs on the null back end: one frame's Update with 100 voices playing, and starting a
// voice (clip, volume, pitch, group, play), the work behind every sound the game triggers.
#include <benchmark/benchmark.h>

#include "engine/audio/NullAudioDevice.h"

namespace {

std::shared_ptr<const eng::AudioClip> Clip(double seconds) {
    return std::make_shared<const eng::AudioClip>(
        "bench", std::vector<int16_t>(size_t(seconds * 22050)), 1, 22050);
}

void BM_Update100Voices(benchmark::State& state) {
    eng::NullAudioDevice device;
    eng::AudioGroupId sound = device.Mixer().AddGroup("sound", "SoundVolume");
    auto clip = Clip(1.0);
    for (int i = 0; i < 100; ++i) {
        eng::AudioVoiceId id = device.CreateVoice();
        device.SetClip(id, clip);
        device.SetGroup(id, sound);
        device.SetLoop(id, true);  // stays playing however long the benchmark runs
        device.SetPitch(id, 0.9f + 0.002f * float(i));
        device.Play(id);
    }
    for (auto _ : state) device.Update(1.0 / 60.0);
}
BENCHMARK(BM_Update100Voices);

void BM_StartVoice(benchmark::State& state) {
    eng::NullAudioDevice device;
    eng::AudioGroupId sound = device.Mixer().AddGroup("sound", "SoundVolume");
    auto clip = Clip(0.3);
    std::vector<eng::AudioVoiceId> ids;
    for (int i = 0; i < 32; ++i) ids.push_back(device.CreateVoice());
    size_t next = 0;
    for (auto _ : state) {
        eng::AudioVoiceId id = ids[next++ % ids.size()];
        device.SetClip(id, clip);
        device.SetVolume(id, 0.8f);
        device.SetPitch(id, 1.05f);
        device.SetGroup(id, sound);
        device.Play(id);
        benchmark::DoNotOptimize(device.IsPlaying(id));
    }
}
BENCHMARK(BM_StartVoice);

void BM_CreateDestroyVoice(benchmark::State& state) {
    eng::NullAudioDevice device;
    for (auto _ : state) {
        eng::AudioVoiceId id = device.CreateVoice();
        benchmark::DoNotOptimize(id);
        device.DestroyVoice(id);
    }
}
BENCHMARK(BM_CreateDestroyVoice);

}  // namespace
