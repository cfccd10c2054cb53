// The committed sounds and music in content/audio: every id the game plays is there, files decode,
// nothing clips, effects start and end in silence (no clicks), and the tracks loop seamlessly.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "engine/audio/AudioClip.h"

namespace eng {
namespace {

namespace fs = std::filesystem;
// Checks the audio files in the source tree directly, without a device or mixer. One test looks up
// a fixed list of ids by file name; the other decodes the .wav files in the directory and measures
// their samples. File name prefixes decide whether a file is held to the rules for long looping
// tracks or to those for short effects, which differ in sample rate, length and how the ends must
// behave.
const fs::path kDir = fs::path(SWARMHOLD_SOURCE_DIR) / "content" / "audio";

bool IsTrack(const std::string& stem) {
    // rfind with position 0 can match only at the very start, so this is a prefix test that
    // doesn't search the rest of the name.
    return stem.rfind("music_", 0) == 0 || stem.rfind("ambient_", 0) == 0;
}

TEST(GeneratedAudioTest, EveryPlayedIdHasAClip) {
    const char* ids[] = {"ui_click_button", "ui_add_coins", "ui_spend_coins", "ui_show_ability",
                         "ui_select_ability", "melee_hit", "arrow_shot", "arrow_hit",
                         "bullet_shot", "magic_shot", "explosion", "heal", "shield",
                         "enemy_death", "tower_hit", "win_jingle", "lose_jingle", "music_menu",
                         "music_battle", "ambient_forest"};
    // A sound may be a single file or a set of numbered variants; for a set, finding the one
    // ending in _1 is enough.
    for (const char* id : ids)
        EXPECT_TRUE(fs::exists(kDir / (std::string(id) + ".wav")) ||
                    fs::exists(kDir / (std::string(id) + "_1.wav")))
            << id;
}

TEST(GeneratedAudioTest, FilesAreCleanAndSmall) {
    uintmax_t bytes = 0;
    int files = 0;
    for (const auto& entry : fs::directory_iterator(kDir)) {
        if (entry.path().extension() != ".wav") continue;
        ++files;
        bytes += entry.file_size();
        const std::string stem = entry.path().stem().string();
        auto clip = AudioClip::Load(entry.path().string());
        ASSERT_TRUE(clip) << stem;
        const auto& s = clip->Samples();
        ASSERT_FALSE(s.empty()) << stem;
        EXPECT_EQ(clip->Channels(), 1) << stem;
        int peak = 0;
        // Widened to int before abs, because -32768 has no positive counterpart in 16 bits. Such a
        // sample gives a peak of 32768 and fails the check below.
        for (int16_t v : s) peak = std::max(peak, std::abs(int(v)));
        EXPECT_LT(peak, 32767) << stem << " clips";
        EXPECT_GT(peak, 3000) << stem << " is nearly silent";

        if (IsTrack(stem)) {
            EXPECT_EQ(clip->SampleRate(), 22050) << stem;
            EXPECT_GE(clip->Length(), 30.0) << stem;
            EXPECT_LE(clip->Length(), 45.0) << stem;
            // The loop point is no bigger a step than the music takes anywhere else.
            int largestStep = 0;
            for (size_t i = 1; i < s.size(); ++i)
                largestStep = std::max(largestStep, std::abs(s[i] - s[i - 1]));
            // With a largest step of 2000, for example, the jump from the last sample back to the
            // first may be at most 500.
            EXPECT_LE(std::abs(s.front() - s.back()), largestStep / 4) << stem;
        } else {
            EXPECT_EQ(clip->SampleRate(), 44100) << stem;
            EXPECT_LE(clip->Length(), 5.0) << stem;
            EXPECT_LT(std::abs(s.front()), 100) << stem << " starts with a click";
            EXPECT_LT(std::abs(s.back()), 100) << stem << " ends with a click";
        }
    }
    // Without a minimum count, an empty directory would pass, as the loop would have nothing to
    // check.
    EXPECT_GT(files, 20);
    EXPECT_LT(bytes, 15u * 1024 * 1024);
}

}  // namespace
}  // namespace eng
