// AudioSource in a world: authored fields, playback timed by the frame loop's real delta, the
// mixer group, and silence when inactive, disabled or destroyed.
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/Locator.h"
#include "engine/core/Log.h"

namespace eng {
namespace {

// Plays AudioSource components in a stepped World against the null device, so timing is counted in
// frames and nothing is heard. The fixture provides the device through the locator, loads the
// content's mixer file into it and adds an AudioSystem to the world. Tests then drive a source
// through its own methods and check the outcome on the source and, through its voice id, on the
// device. Clips are mostly generated silence of a chosen length, as the tests depend on duration
// and not on sound. One test runs without a device at all.
std::shared_ptr<AudioClip> Silence(double seconds) {
    return std::make_shared<AudioClip>("silence", std::vector<int16_t>(size_t(seconds * 22050)), 1,
                                       22050);
}

class AudioSourceTest : public ::testing::Test {
protected:
    AudioSourceTest() : provide(&device) {
        device.Mixer().Load(Content::FileOf("audio/mixer.json"));
        world.AddSystem(std::make_unique<AudioSystem>());
    }
    AudioSource& Source(double seconds, float pitch = 1.0f) {
        AudioSource& s = world.CreateObject("Speaker").AddComponent<AudioSource>();
        s.SetClip(Silence(seconds));
        s.SetPitch(pitch);
        return s;
    }
    // Steps first and checks afterwards, so the result is the number of frames played, counting
    // the one in which the sound ended; -1 means it was still playing at the limit.
    int FramesUntilStopped(const AudioSource& s, int limit = 10000) {
        for (int frame = 1; frame <= limit; ++frame) {
            world.StepFrames(1);
            if (!s.IsPlaying()) return frame;
        }
        return -1;
    }

    // The order of these members matters: the device is built first and destroyed last, so the
    // provided pointer stays valid while the world, destroyed first, takes its sources down.
    NullAudioDevice device;
    ScopedProvide<AudioDevice> provide;
    World world;
};

TEST_F(AudioSourceTest, AuthoredFieldsAndPlayOnStart) {
    LogCapture log;
    ASSERT_TRUE(SceneLoader::LoadSceneJson(world, Json::parse(R"({"objects": [
        {"name": "Music", "components": [{"type": "AudioSource", "clip": "audio/win_jingle.wav",
          "volume": 0.5, "pitch": 1.25, "outputGroup": "music", "loop": true, "playOnStart": true}]}
    ]})"), "test.json"));
    // The message is evaluated only when the check fails, so indexing the first error is fine with
    // an empty list.
    EXPECT_TRUE(log.Errors().empty()) << log.Errors()[0];
    auto* s = world.Find("Music")->GetComponent<AudioSource>();
    ASSERT_TRUE(s->Clip());
    EXPECT_NEAR(s->Clip()->Length(), 3.6, 0.01);
    EXPECT_FLOAT_EQ(s->Pitch(), 1.25f);
    EXPECT_TRUE(s->Loop());
    EXPECT_FALSE(s->IsPlaying());  // OnStart comes with the first frame

    world.StepFrames(1);
    ASSERT_TRUE(s->IsPlaying());
    EXPECT_EQ(device.Group(s->Voice()), device.Mixer().FindGroup("music"));
    device.Mixer().SetFloat("MusicVolume", -6.0206f);
    // Source volume 0.5 times a group gain of 0.5 gives 0.25.
    EXPECT_NEAR(device.EffectiveGain(s->Voice()), 0.25f, 1e-4f);
    // At pitch 1.25 the 3.6 s clip lasts 2.88 s, about 173 frames, so 600 frames take it through
    // more than three passes.
    world.StepFrames(600);  // looped well past its length
    EXPECT_TRUE(s->IsPlaying());
}

TEST_F(AudioSourceTest, PlaysForItsLengthInRealTime) {
    // A 1 s clip takes 60 / pitch frames; the time scale must not enter into it, even at 0.
    struct Case {
        float pitch;
        float timeScale;
        int frames;
    } cases[] = {{1.0f, 1.0f, 60}, {2.0f, 1.0f, 30}, {0.5f, 1.0f, 120},
                 {1.0f, 0.0f, 60},   // a paused game does not hold sound back
                 {1.0f, 2.0f, 60}};
    for (const Case& c : cases) {
        Time::SetTimeScale(c.timeScale);
        AudioSource& s = Source(1.0, c.pitch);
        s.Play();
        EXPECT_TRUE(s.IsPlaying());
        EXPECT_EQ(FramesUntilStopped(s), c.frames) << c.pitch << " at scale " << c.timeScale;
    }
}

TEST_F(AudioSourceTest, StopReplayAndSettingsWhilePlaying) {
    AudioSource& s = Source(1.0);
    s.Play();
    world.StepFrames(30);
    // 30 frames used up 0.5 s of the clip; the other 0.5 s at half speed lasts 1 s, hence 60
    // frames.
    s.SetPitch(0.5f);  // the other half at half speed
    EXPECT_EQ(FramesUntilStopped(s), 60);

    s.SetLoop(true);
    s.Play();
    // The pitch is still 0.5, so one pass takes 120 frames and 200 frames reach into the second.
    world.StepFrames(200);
    EXPECT_TRUE(s.IsPlaying());
    s.Stop();
    EXPECT_FALSE(s.IsPlaying());

    s.SetVolume(0.4f);
    s.SetOutputGroup("sound");
    device.Mixer().SetFloat("SoundVolume", -80.0f);
    // The voice outlives Stop and its gain can still be read. The 0.4 below confirms it, since a
    // stale handle would read 0.
    EXPECT_EQ(device.EffectiveGain(s.Voice()), 0.0f);
    s.SetOutputGroup("");
    EXPECT_FLOAT_EQ(device.EffectiveGain(s.Voice()), 0.4f);
}

TEST_F(AudioSourceTest, InactiveOrDisabledSourcesAreSilent) {
    AudioSource& s = Source(1.0);
    s.SetLoop(true);
    s.Play();
    s.GetGameObject().SetActive(false);  // as a pool takes its source back
    EXPECT_FALSE(s.IsPlaying());
    // Play on an inactive object does nothing; once the object is active again, Play works as
    // before.
    s.Play();
    EXPECT_FALSE(s.IsPlaying());

    s.GetGameObject().SetActive(true);
    s.Play();
    EXPECT_TRUE(s.IsPlaying());
    s.SetEnabled(false);
    EXPECT_FALSE(s.IsPlaying());
    s.Play();
    EXPECT_FALSE(s.IsPlaying());
}

TEST_F(AudioSourceTest, DestroyingTheObjectFreesItsVoice) {
    AudioSource& a = Source(1.0);
    AudioSource& b = Source(1.0);
    a.Play();
    b.Play();
    EXPECT_EQ(device.VoiceCount(), 2u);
    // The id is copied first because the component goes away with its object, and the check below
    // needs the old handle.
    AudioVoiceId voice = a.Voice();
    world.Destroy(a.GetGameObject());
    // The voice is already gone before the next frame is stepped.
    EXPECT_FALSE(device.IsValid(voice));
    world.StepFrames(1);
    EXPECT_EQ(device.VoiceCount(), 1u);
    EXPECT_TRUE(b.IsPlaying());
}

TEST_F(AudioSourceTest, UnknownOutputGroupIsNamed) {
    LogCapture log;
    AudioSource& s = Source(1.0);
    s.SetOutputGroup("voices");
    s.Play();
    // One error has to name both the missing group and the object, so that the faulty source can
    // be found in a scene.
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors()[0].find("voices"), std::string::npos);
    EXPECT_NE(log.Errors()[0].find("Speaker"), std::string::npos);
    EXPECT_TRUE(s.IsPlaying());  // ungrouped, at its own volume
    EXPECT_EQ(device.Group(s.Voice()), kNoAudioGroup);
}

TEST(AudioSourceNoDeviceTest, StaysSilentWithoutADevice) {
    ScopedProvide<AudioDevice> none(nullptr);
    World world;
    AudioSource& s = world.CreateObject("Speaker").AddComponent<AudioSource>();
    s.SetClip(Silence(1.0));
    s.Play();
    EXPECT_FALSE(s.IsPlaying());
    // Frames must also run without a device, not just the call to Play.
    world.StepFrames(2);
}

}  // namespace
}  // namespace eng
