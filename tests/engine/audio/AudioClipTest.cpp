// Clip decoding through libsndfile, its errors, and the clip cache.
#include <gtest/gtest.h>
#include <unistd.h>
#include <sndfile.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioClipCache.h"
#include "engine/core/Log.h"

namespace eng {
namespace {

// Each test writes its sound files into a temporary directory of its own and removes it
// afterwards.
class AudioClipTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name keep tests that run at the same time out of each
        // other's files.
        dir = std::filesystem::temp_directory_path() /
              ("swarm_clip_" + std::to_string(::getpid()) + "_" + std::string(
                                   ::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    // A sine tone written by libsndfile in the given format; "" when the format is unsupported.
    std::string WriteTone(const std::string& name, int format, int channels, int rate,
                          int frames) {
        std::string path = (dir / name).string();
        SF_INFO info{};
        info.samplerate = rate;
        info.channels = channels;
        info.format = format;
        // A libsndfile build may lack a codec. The empty path lets the caller skip the test or
        // fail with a clear cause.
        if (!sf_format_check(&info)) return "";
        SNDFILE* f = sf_open(path.c_str(), SFM_WRITE, &info);
        if (!f) return "";
        // Samples are interleaved, frame by frame. Channels after the first hold the inverted
        // tone, so swapped or mixed channels would not match.
        std::vector<short> data(size_t(frames) * channels);
        for (int i = 0; i < frames; ++i)
            for (int c = 0; c < channels; ++c)
                data[size_t(i * channels + c)] =
                    short(8000 * std::sin(2 * M_PI * 440.0 * i / rate) * (c == 0 ? 1 : -1));
        // The count is in frames, not samples; libsndfile multiplies it by the channels itself.
        sf_writef_short(f, data.data(), frames);
        sf_close(f);
        // Holds the samples of the latest call only, so compare before writing another tone.
        written = data;
        return path;
    }

    std::filesystem::path dir;
    std::vector<short> written;
};

// 16-bit PCM is lossless, so every sample must match what was written. 11025 frames at 22050 Hz
// are exactly 0.5 s.
TEST_F(AudioClipTest, LoadsWavExactly) {
    for (int channels : {1, 2}) {
        std::string path = WriteTone("tone" + std::to_string(channels) + ".wav",
                                     SF_FORMAT_WAV | SF_FORMAT_PCM_16, channels, 22050, 11025);
        ASSERT_FALSE(path.empty());
        auto clip = AudioClip::Load(path);
        ASSERT_TRUE(clip);
        EXPECT_EQ(clip->Channels(), channels);
        EXPECT_EQ(clip->SampleRate(), 22050);
        EXPECT_EQ(clip->Frames(), 11025);
        EXPECT_DOUBLE_EQ(clip->Length(), 0.5);
        EXPECT_EQ(clip->Name(), path);
        EXPECT_EQ(clip->Samples(), std::vector<int16_t>(written.begin(), written.end()));
    }
}

TEST_F(AudioClipTest, LoadsOggVorbisAndFloatWav) {
    std::string ogg = WriteTone("tone.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 1, 44100, 44100);
    // Leaves the whole test, so the float WAV below is not checked either in such a build.
    if (ogg.empty()) GTEST_SKIP() << "libsndfile built without Ogg Vorbis";
    auto clip = AudioClip::Load(ogg);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->Channels(), 1);
    // Vorbis is lossy, so only the shape of the clip is compared, not its samples.
    EXPECT_NEAR(clip->Length(), 1.0, 0.01);

    // Full-scale float samples must come out in range, not wrapped.
    std::string wav = WriteTone("tone_float.wav", SF_FORMAT_WAV | SF_FORMAT_FLOAT, 1, 22050, 2205);
    auto floatClip = AudioClip::Load(wav);
    ASSERT_TRUE(floatClip);
    int peak = 0;
    for (int16_t s : floatClip->Samples()) peak = std::max(peak, std::abs(int(s)));
    // By default libsndfile stores shorts in a float file unscaled, so the tone's peak of 8000 is
    // far above the float full scale of 1.0. The loader must bring it to the 16-bit limit; a plain
    // cast would leave 8000.
    EXPECT_NEAR(peak, 32767, 40);
}

TEST_F(AudioClipTest, UnreadableFilesLogAnErrorNamingThem) {
    std::string garbage = (dir / "garbage.wav").string();
    std::ofstream(garbage) << "this is not a sound file at all";
    std::string surround =
        WriteTone("surround.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 6, 22050, 100);
    // Makes sure that the six-channel file exists, so that its load fails for its content and not
    // for a missing file.
    ASSERT_FALSE(surround.empty());
    for (const std::string& path : {(dir / "missing.wav").string(), garbage, surround}) {
        // A new capture for each path: a failure must log exactly one error, and it must name that
        // file.
        LogCapture log;
        EXPECT_EQ(AudioClip::Load(path), nullptr) << path;
        ASSERT_EQ(log.Errors().size(), 1u) << path;
        EXPECT_NE(log.Errors()[0].find(path), std::string::npos) << log.Errors()[0];
    }
}

// Clips are shared by path: the second Get returns the same pointer and adds no entry.
TEST_F(AudioClipTest, CacheSharesClipsAndRetriesFailures) {
    std::string path = WriteTone("a.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 22050, 100);
    AudioClipCache cache;
    auto first = cache.Get(path);
    ASSERT_TRUE(first);
    EXPECT_EQ(cache.Get(path), first);
    EXPECT_EQ(cache.Size(), 1u);

    const std::string later = (dir / "later.wav").string();
    {
        LogCapture log;
        EXPECT_EQ(cache.Get(later), nullptr);
        EXPECT_EQ(log.Errors().size(), 1u);
    }
    // The file appears only after the failed Get. Had the cache kept the null result, the next Get
    // would return it again instead of loading.
    std::filesystem::copy_file(path, later);
    EXPECT_TRUE(cache.Get(later));
    EXPECT_EQ(cache.Size(), 2u);
}

}  // namespace
}  // namespace eng
