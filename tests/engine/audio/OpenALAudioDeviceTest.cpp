// The OpenAL back end against OpenAL Soft's silent "No Output" driver, which mixes in real time
// like a sound card, so these tests ask OpenAL itself whether voices play.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/audio/OpenALAudioDevice.h"
#include "engine/core/Log.h"

namespace eng {
namespace {

// OpenAL Soft reads its driver list once, at the first device opened, so this is set before main.
const bool kNullDriver = setenv("ALSOFT_DRIVERS", "null", 0) == 0;

std::shared_ptr<const AudioClip> Tone(double seconds, int channels = 1) {
    const int rate = 22050;
    std::vector<int16_t> s(size_t(seconds * rate) * channels);
    for (size_t i = 0; i < s.size(); ++i) s[i] = int16_t((i % 50) * 200 - 5000);
    return std::make_shared<const AudioClip>("tone", std::move(s), channels, rate);
}

class OpenALAudioDeviceTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(kNullDriver);
        std::string whyNot;
        device = OpenALAudioDevice::Open("", whyNot);
        if (!device) GTEST_SKIP() << whyNot;
    }
    // Real seconds until the voice stops, polling as the frame loop would; -1 after `limit`.
    double SecondsUntilStopped(AudioVoiceId id, double limit = 5.0) {
        auto start = std::chrono::steady_clock::now();
        for (;;) {
            device->Update(0.005);
            double t = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            if (!device->IsPlaying(id)) return t;
            if (t > limit) return -1.0;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    std::unique_ptr<OpenALAudioDevice> device;
};

TEST_F(OpenALAudioDeviceTest, VoicesPlayToTheirEnd) {
    // Forward, backwards (a reversed buffer) and stereo all play and end by themselves.
    struct Case {
        float pitch;
        int channels;
    } cases[] = {{1.0f, 1}, {-1.0f, 1}, {2.0f, 2}};
    for (const Case& c : cases) {
        AudioVoiceId id = device->CreateVoice();
        device->SetClip(id, Tone(0.1, c.channels));
        device->SetPitch(id, c.pitch);
        device->Play(id);
        EXPECT_TRUE(device->IsPlaying(id)) << c.pitch;
        EXPECT_GT(SecondsUntilStopped(id), 0.0) << c.pitch;
        device->DestroyVoice(id);
    }
}

TEST_F(OpenALAudioDeviceTest, StopLoopAndManyVoices) {
    AudioVoiceId looped = device->CreateVoice();
    device->SetClip(looped, Tone(0.05));
    device->SetLoop(looped, true);
    device->Play(looped);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    device->Update(0.2);
    EXPECT_TRUE(device->IsPlaying(looped));
    device->Stop(looped);
    EXPECT_FALSE(device->IsPlaying(looped));

    // Sources are lent per play, so far more voices than sources can exist.
    std::vector<AudioVoiceId> ids;
    for (int i = 0; i < 600; ++i) ids.push_back(device->CreateVoice());
    auto clip = Tone(0.02);
    for (int round = 0; round < 3; ++round) {
        for (int i = round * 50; i < round * 50 + 50; ++i) {
            device->SetClip(ids[size_t(i)], clip);
            device->Play(ids[size_t(i)]);
            EXPECT_TRUE(device->IsPlaying(ids[size_t(i)]));
        }
        for (int i = round * 50; i < round * 50 + 50; ++i)
            EXPECT_GT(SecondsUntilStopped(ids[size_t(i)]), -1.0);
    }
    for (AudioVoiceId id : ids) device->DestroyVoice(id);
}

}  // namespace
}  // namespace eng
