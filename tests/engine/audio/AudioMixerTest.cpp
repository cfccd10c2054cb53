// The mixer's decibel parameters, group gains and its data file.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Log.h"

namespace eng {
namespace {

// Pins down how the mixer turns decibels into linear gain, how groups get their gain from named
// parameters, and how it loads its data file. A group holds no gain of its own: SetFloat changes a
// parameter, and GroupGain then gives the new value for the groups tied to it. The plain tests
// build groups with AddGroup, while the fixture tests go through Load, using the shipped file or
// broken ones written to a temporary directory. LogCapture counts the errors, so a failure has to
// be reported once as well as returned.
TEST(AudioMixerTest, DecibelsToGain) {
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        float dB;
        float gain;
    } cases[] = {
        {0.0f, 1.0f},
        {20.0f * std::log10(0.8f), 0.8f},
        {-6.0206f, 0.5f},
        {-60.0f, 0.001f},
        {-79.9f, 1.0116e-4f},
        {-80.0f, 0.0f},  // silence floor
        {-200.0f, 0.0f},
        {-inf, 0.0f},    // 20·log10(0)
        {std::nanf(""), 0.0f},
        {20.0f, 10.0f},
        {60.0f, 10.0f},  // clamped to +20 dB
    };
    // The tolerance is relative, with a tiny absolute part: a gain of 0.5 may be off by about
    // 0.0005, but an expected 0 by just 1e-9, so the silent cases can't pass with a merely small
    // gain.
    for (const Case& c : cases)
        EXPECT_NEAR(AudioMixer::DecibelsToGain(c.dB), c.gain, c.gain * 1e-3f + 1e-9f) << c.dB;
}

TEST(AudioMixerTest, GroupsFollowTheirParameters) {
    AudioMixer mixer;
    AudioGroupId sound = mixer.AddGroup("sound", "SoundVolume");
    AudioGroupId music = mixer.AddGroup("music", "MusicVolume");
    AudioGroupId voice = mixer.AddGroup("voice", "SoundVolume");  // shares the sound parameter
    AudioGroupId dry = mixer.AddGroup("dry", "");
    // Adding a name a second time gives back the first id, even with a different parameter name.
    EXPECT_EQ(mixer.AddGroup("sound", "Other"), sound);
    EXPECT_EQ(mixer.FindGroup("music"), music);
    EXPECT_EQ(mixer.FindGroup("nope"), kNoAudioGroup);
    EXPECT_EQ(mixer.GroupName(voice), "voice");

    EXPECT_FLOAT_EQ(mixer.GroupGain(sound), 1.0f);  // parameters start at 0 dB
    const uint64_t before = mixer.Revision();
    ASSERT_TRUE(mixer.SetFloat("SoundVolume", -6.0206f));
    EXPECT_GT(mixer.Revision(), before);
    // 10^(-6.0206 / 20) is 0.5, and the voice group follows because it names the same parameter.
    EXPECT_NEAR(mixer.GroupGain(sound), 0.5f, 1e-4f);
    EXPECT_NEAR(mixer.GroupGain(voice), 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(mixer.GroupGain(music), 1.0f);
    EXPECT_FLOAT_EQ(mixer.GroupGain(dry), 1.0f);
    // An id without a group behind it gives unity gain, so ungrouped sound is neither muted nor
    // changed.
    EXPECT_FLOAT_EQ(mixer.GroupGain(kNoAudioGroup), 1.0f);
    EXPECT_FLOAT_EQ(mixer.GroupGain(99), 1.0f);
}

TEST(AudioMixerTest, VolumeZeroIsSilenceNotInfinity) {
    AudioMixer mixer;
    AudioGroupId music = mixer.AddGroup("music", "MusicVolume");
    // log10(0) is minus infinity; the mixer must store its finite silence floor instead, which
    // GetFloat then hands back.
    ASSERT_TRUE(mixer.SetFloat("MusicVolume", 20.0f * std::log10(0.0f)));
    float dB = 0.0f;
    ASSERT_TRUE(mixer.GetFloat("MusicVolume", dB));
    EXPECT_EQ(dB, AudioMixer::kSilenceDb);
    EXPECT_EQ(mixer.GroupGain(music), 0.0f);
}

TEST(AudioMixerTest, UnknownParameterIsAnError) {
    LogCapture log;
    AudioMixer mixer;
    mixer.AddGroup("sound", "SoundVolume");
    EXPECT_FALSE(mixer.SetFloat("MasterVolume", -3.0f));
    // The odd starting value shows that a failed GetFloat leaves its output argument untouched.
    float dB = 5.0f;
    EXPECT_FALSE(mixer.GetFloat("MasterVolume", dB));
    EXPECT_EQ(dB, 5.0f);
    // Both the failed write and the failed read come before this count, yet one error is logged in
    // total.
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors()[0].find("MasterVolume"), std::string::npos);
}

class AudioMixerFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Process id and test name keep directories apart when tests run in parallel.
        dir = std::filesystem::temp_directory_path() /
              ("swarm_mixer_" + std::to_string(::getpid()) +
               "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir);
    }
    void TearDown() override {
        std::filesystem::remove_all(dir);
    }
    std::string Write(const std::string& name, const std::string& text) {
        std::string path = (dir / name).string();
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the path is returned.
        std::ofstream(path) << text;
        return path;
    }
    std::filesystem::path dir;
};

TEST_F(AudioMixerFileTest, ShippedMixerHasSoundAndMusic) {
    AudioMixer mixer;
    ASSERT_TRUE(mixer.Load(SWARMHOLD_SOURCE_DIR "/content/audio/mixer.json"));
    AudioGroupId sound = mixer.FindGroup("sound");
    AudioGroupId music = mixer.FindGroup("music");
    ASSERT_NE(sound, kNoAudioGroup);
    ASSERT_NE(music, kNoAudioGroup);
    // SetFloat fails for an unknown parameter, so success here shows that the file defines it.
    EXPECT_TRUE(mixer.SetFloat("SoundVolume", -60.0f));
    EXPECT_TRUE(mixer.SetFloat("MusicVolume", 0.0f));
    EXPECT_NEAR(mixer.GroupGain(sound), 0.001f, 1e-6f);
    EXPECT_FLOAT_EQ(mixer.GroupGain(music), 1.0f);
}

TEST_F(AudioMixerFileTest, BrokenFilesAreNamedAndChangeNothing) {
    // In order: cut-off JSON, a root that is no object, groups that are no array, a group without
    // a name, and a volume that is no string.
    const std::string cases[] = {
        "{\"groups\": [",
        "[1, 2]",
        "{\"groups\": {}}",
        "{\"groups\": [{\"volume\": \"V\"}]}",
        "{\"groups\": [{\"name\": \"a\", \"volume\": 3}]}",
    };
    int i = 0;
    for (const std::string& text : cases) {
        AudioMixer mixer;
        mixer.AddGroup("keep", "KeepVolume");
        LogCapture log;
        std::string path = Write("bad" + std::to_string(i++) + ".json", text);
        EXPECT_FALSE(mixer.Load(path)) << text;
        ASSERT_EQ(log.Errors().size(), 1u) << text;
        EXPECT_NE(log.Errors()[0].find(path), std::string::npos) << text;
        // The group added before Load is still the only one, so a failed load neither clears nor
        // half fills the mixer.
        EXPECT_EQ(mixer.GroupCount(), 1u);
        EXPECT_NE(mixer.FindGroup("keep"), kNoAudioGroup);
    }
    AudioMixer mixer;
    LogCapture log;
    EXPECT_FALSE(mixer.Load((dir / "missing.json").string()));
    EXPECT_TRUE(log.Contains("missing.json"));
}

}  // namespace
}  // namespace eng
