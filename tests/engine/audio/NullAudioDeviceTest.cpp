// The null back end's timing (length ÷ rate, loops, stops), voice handles and gains, and the
// choice of back end.
#include <gtest/gtest.h>

#include "engine/audio/NullAudioDevice.h"
#include "engine/core/Log.h"

namespace eng {
namespace {

// Drives the null device by hand with fixed 1/60 s updates, so that the moment a voice stops can
// be given as an exact frame count. A voice is created, given a clip, pitch and loop flag, started
// with Play and moved along by Update; IsPlaying and Position show where it has got to. Other
// tests cover handles that outlive their voice, and gain as the product of voice volume and mixer
// group. The last two tests ask AudioDevice::Create for a back end and check what it logs.
constexpr double kFrame = 1.0 / 60.0;

// The length comes from the sample count: 1.0 s at 22050 Hz is 22050 zero samples, and 0.0 s gives
// an empty clip.
std::shared_ptr<const AudioClip> Silence(double seconds, int rate = 22050) {
    return std::make_shared<const AudioClip>(
        "silence", std::vector<int16_t>(size_t(seconds * rate)), 1, rate);
}

class NullAudioDeviceTest : public ::testing::Test {
protected:
    // The voice comes back ready but not started, so that a test can choose when to call Play.
    AudioVoiceId Voice(double seconds, float pitch = 1.0f, bool loop = false) {
        AudioVoiceId id = device.CreateVoice();
        device.SetClip(id, Silence(seconds));
        device.SetPitch(id, pitch);
        device.SetLoop(id, loop);
        return id;
    }
    // Frames of 1/60 s until the voice stops; -1 if it still plays after `limit` frames.
    int FramesUntilStopped(AudioVoiceId id, int limit = 100000) {
        for (int frame = 1; frame <= limit; ++frame) {
            device.Update(kFrame);
            if (!device.IsPlaying(id)) return frame;
        }
        return -1;
    }
    NullAudioDevice device;
};

// The frame count is 60 / |pitch|, with the rate held between limits: pitch 0 takes 6000 frames,
// or 100 s, which is a rate of 0.01, and pitch 100 is cut to 16. A voice stops in the frame that
// reaches its end, so 3.75 frames count as 4.
TEST_F(NullAudioDeviceTest, PlaysForLengthOverRate) {
    struct Case {
        float pitch;
        int frames;
    } cases[] = {
        {1.0f, 60}, {2.0f, 30}, {0.5f, 120}, {3.0f, 20},
        {-1.0f, 60},    // backwards, same time
        {-0.5f, 120},
        {0.0f, 6000},   // held at the slowest rate rather than forever
        {100.0f, 4},    // fastest rate: 1 s / 16 = 3.75 frames
    };
    for (const Case& c : cases) {
        AudioVoiceId id = Voice(1.0, c.pitch);
        device.Play(id);
        EXPECT_TRUE(device.IsPlaying(id)) << c.pitch;
        EXPECT_EQ(FramesUntilStopped(id), c.frames) << c.pitch;
    }
}

TEST_F(NullAudioDeviceTest, PitchChangeWhilePlayingChangesTheRest) {
    AudioVoiceId id = Voice(1.0);
    device.Play(id);
    for (int i = 0; i < 30; ++i) device.Update(kFrame);  // half way
    // 0.5 s of the clip is left, which at half speed takes 1 s, or 60 frames. The new pitch
    // applies to the rest without moving the position.
    device.SetPitch(id, 0.5f);
    EXPECT_EQ(FramesUntilStopped(id), 60);
}

TEST_F(NullAudioDeviceTest, StopAndReplay) {
    AudioVoiceId id = Voice(1.0);
    device.Play(id);
    for (int i = 0; i < 40; ++i) device.Update(kFrame);
    device.Stop(id);
    EXPECT_FALSE(device.IsPlaying(id));
    // A further update must not bring a stopped voice back.
    device.Update(kFrame);
    EXPECT_FALSE(device.IsPlaying(id));

    device.Play(id);  // from the start again
    EXPECT_EQ(FramesUntilStopped(id), 60);

    device.Play(id);
    for (int i = 0; i < 40; ++i) device.Update(kFrame);
    device.Play(id);  // replay while playing restarts
    // Checked before the next update, so the restart has to happen inside Play itself; the full 60
    // frames follow.
    EXPECT_DOUBLE_EQ(device.Position(id), 0.0);
    EXPECT_EQ(FramesUntilStopped(id), 60);
}

TEST_F(NullAudioDeviceTest, LoopPlaysOnUntilStoppedOrUnlooped) {
    AudioVoiceId id = Voice(0.5, 1.0f, true);
    device.Play(id);
    for (int i = 0; i < 600; ++i) device.Update(kFrame);
    EXPECT_TRUE(device.IsPlaying(id));
    EXPECT_NEAR(device.Position(id), 0.0, 1e-6);  // 10 s is exactly 20 passes

    for (int i = 0; i < 6; ++i) device.Update(kFrame);
    EXPECT_NEAR(device.Position(id), 0.1, 1e-6);
    // The position is 0.1 s into a 0.5 s clip, so 0.4 s or 24 frames remain once the loop flag is
    // off.
    device.SetLoop(id, false);  // the current pass ends the play
    EXPECT_EQ(FramesUntilStopped(id), 24);

    device.SetLoop(id, true);
    device.Play(id);
    device.Update(kFrame);
    // Stop ends a looping voice in the middle of a pass, without waiting for the clip's end.
    device.Stop(id);
    EXPECT_FALSE(device.IsPlaying(id));
}

TEST_F(NullAudioDeviceTest, NothingToPlay) {
    AudioVoiceId noClip = device.CreateVoice();
    device.Play(noClip);
    EXPECT_FALSE(device.IsPlaying(noClip));

    // Looping is on so that a clip of zero length is shown not to count as endless play.
    AudioVoiceId empty = Voice(0.0, 1.0f, true);
    device.Play(empty);
    EXPECT_FALSE(device.IsPlaying(empty));
    device.Update(kFrame);
    EXPECT_FALSE(device.IsPlaying(empty));

    AudioVoiceId swapped = Voice(1.0);
    device.Play(swapped);
    device.SetClip(swapped, Silence(2.0));  // a new clip stops the old one
    EXPECT_FALSE(device.IsPlaying(swapped));
    // The new clip plays from its start and for its own length: 2 s is 120 frames.
    device.Play(swapped);
    EXPECT_EQ(FramesUntilStopped(swapped), 120);
}

TEST_F(NullAudioDeviceTest, StaleHandlesAreIgnored) {
    AudioVoiceId a = Voice(1.0);
    device.SetVolume(a, 0.3f);
    device.Play(a);
    device.DestroyVoice(a);
    EXPECT_FALSE(device.IsValid(a));
    EXPECT_FALSE(device.IsPlaying(a));
    EXPECT_EQ(device.VoiceCount(), 0u);

    AudioVoiceId b = device.CreateVoice();  // reuses the slot under a new generation
    // The slot index is the same, so the generation alone tells the old handle from the new one.
    EXPECT_EQ(b.index, a.index);
    EXPECT_NE(b, a);
    EXPECT_FLOAT_EQ(device.Volume(b), 1.0f);  // nothing carried over
    EXPECT_FALSE(device.Clip(b));
    device.SetClip(b, Silence(1.0));
    device.Play(b);
    // These calls use the old handle to the slot that b now occupies; if the generation weren't
    // compared, they would stop, mute and destroy b.
    device.Stop(a);
    device.SetVolume(a, 0.0f);
    device.DestroyVoice(a);
    EXPECT_TRUE(device.IsPlaying(b));
    EXPECT_FLOAT_EQ(device.Volume(b), 1.0f);
    EXPECT_EQ(device.VoiceCount(), 1u);

    // A default-made id refers to no voice, and calls on it are harmless.
    EXPECT_FALSE(device.IsValid(AudioVoiceId{}));
    device.Play(AudioVoiceId{});
    EXPECT_FALSE(device.IsPlaying(AudioVoiceId{}));
}

TEST_F(NullAudioDeviceTest, EffectiveGainIsVolumeTimesGroup) {
    AudioGroupId sound = device.Mixer().AddGroup("sound", "SoundVolume");
    AudioGroupId music = device.Mixer().AddGroup("music", "MusicVolume");
    AudioVoiceId id = device.CreateVoice();
    device.SetVolume(id, 0.5f);
    EXPECT_FLOAT_EQ(device.EffectiveGain(id), 0.5f);  // no group yet

    device.SetGroup(id, sound);
    device.Mixer().SetFloat("SoundVolume", -6.0206f);
    device.Mixer().SetFloat("MusicVolume", -80.0f);
    // 0.5 volume times 0.5 group gain is 0.25; the silenced music parameter must not affect a
    // voice in the sound group.
    EXPECT_NEAR(device.EffectiveGain(id), 0.25f, 1e-4f);
    device.SetGroup(id, music);
    EXPECT_EQ(device.EffectiveGain(id), 0.0f);

    // A negative volume is held at 0 rather than turning the gain negative.
    device.SetVolume(id, -1.0f);
    EXPECT_EQ(device.Volume(id), 0.0f);
    // A handle without a voice gives 0, unlike an unknown mixer group, which gives 1.
    EXPECT_EQ(device.EffectiveGain(AudioVoiceId{}), 0.0f);
}

// Asking for no sound is a normal choice, so it leaves no log line, whereas the fallback in the
// next test leaves one.
TEST(AudioDeviceTest, HeadlessIsNullAndSilentAboutIt) {
    LogCapture log;
    auto device = AudioDevice::Create(true);
    ASSERT_TRUE(device);
    EXPECT_STREQ(device->BackendName(), "null");
    EXPECT_TRUE(log.Lines().empty());
}

TEST(AudioDeviceTest, NoDeviceFallsBackToNullWithOneInfoLine) {
    LogCapture log;
    auto device = AudioDevice::Create(false, "no such sound card");
    ASSERT_TRUE(device);
    EXPECT_STREQ(device->BackendName(), "null");
    // A machine without a sound card can still run the game, so this is reported as information
    // and not as an error.
    EXPECT_EQ(log.Infos().size(), 1u);
    EXPECT_TRUE(log.Errors().empty());
}

}  // namespace
}  // namespace eng
