// Game speed: the speed button, the double-speed bonus counted down in real time, the three
// display objects, and the bonus going back to the profile (and to the disk) at every level end,
// restart and quit.
#include <gtest/gtest.h>

#include "game/Manager/AdsFixture.h"

namespace {

enum class Op { LevelStart, Press, Frames, Pause, Resume, CloseAd, LevelEnd, Restart, Quit };
struct Step {
    Op op;
    int frames = 0;
};
Step Frames(int n) { return {Op::Frames, n}; }

constexpr int kAdFrames = 120 + 5;  // the countdown, then the close a frame later
constexpr int kUnchecked = -2;

struct SpeedCase {
    const char* name;
    bool adsWork;
    int storedBonus;  // seconds in the profile timer "acceleration" at start
    std::vector<Step> steps;
    const char* text;  // the timer text
    int bonus;         // seconds left
    float scale;
    const char* display;
    bool buttonShown;
    int saved = kUnchecked;  // seconds of "acceleration" on disk
};

// Test names and failure lines show the case by its name.
void PrintTo(const SpeedCase& c, std::ostream* os) { *os << c.name; }

class SpeedRule : public AdsWorld, public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(SpeedRule, ButtonBonusAndTimeScale) {
    const SpeedCase& c = GetParam();
    AdSettings values = WorkingAds();
    if (!c.adsWork) values.erase("ads_rewarded_unit_id");
    Start(values, c.storedBonus);
    for (const Step& s : c.steps) {
        switch (s.op) {
            case Op::LevelStart: level->onStart.Invoke(); break;
            case Op::Press: PressSpeed(); break;
            case Op::Frames: world.StepFrames(s.frames); break;
            case Op::Pause: speed->PauseGame(); break;
            case Op::Resume: speed->ResumeGame(); break;
            case Op::CloseAd: ASSERT_TRUE(CloseAd()); break;
            case Op::LevelEnd: level->onEnd.Invoke(true); break;
            case Op::Restart: game->onRestart.Invoke(); break;
            case Op::Quit: world.onQuit.Invoke(); break;
        }
    }
    EXPECT_EQ(TimerText(), c.text);
    EXPECT_EQ(BonusSeconds(), c.bonus);
    EXPECT_EQ(eng::Time::TimeScale(), c.scale);
    EXPECT_EQ(Display(), c.display);
    EXPECT_EQ(SpeedButtonShown(), c.buttonShown);
    EXPECT_FALSE(audio->IsStopped());
    if (c.saved != kUnchecked) {
        EXPECT_EQ(SavedBonusSeconds(), c.saved);
    }
}

const Op Start_ = Op::LevelStart, Press = Op::Press, Pause = Op::Pause, Resume = Op::Resume, Close = Op::CloseAd,
         End = Op::LevelEnd, Restart = Op::Restart, Quit = Op::Quit;

INSTANTIATE_TEST_SUITE_P(
    Speed, SpeedRule,
    ::testing::Values(
        SpeedCase{"OutsideALevelTheButtonIsHidden", true, 0, {}, "authored", 0, 1, "on+bonus+ad", false},
        SpeedCase{"LevelStartShowsTheAdOffer", true, 0, {{Start_}}, "authored", 0, 1, "ad", true},
        SpeedCase{"LevelStartShowsTheBonusLeft", true, 150, {{Start_}}, "authored", 150, 1, "bonus", true},
        // A new profile: the press offers an ad; after it double speed is on with five minutes,
        // and the first tick comes on the next frame. The bonus is on disk at once.
        SpeedCase{"AdGivesFiveMinutesAndTheFirstTickFollows", true, 0, {{Start_}, {Press}, Frames(kAdFrames)},
                  "04:59", 299, 2, "on", true, 300},
        SpeedCase{"FirstTickAtOnce", true, 300, {{Start_}, {Press}, Frames(1)}, "04:59", 299, 2, "on", true},
        SpeedCase{"TicksOncePerRealSecondAtDoubleSpeed", true, 300, {{Start_}, {Press}, Frames(1), Frames(600)},
                  "04:49", 289, 2, "on", true},
        SpeedCase{"RestsWhilePaused", true, 300, {{Start_}, {Press}, Frames(1), {Pause}, Frames(600), {Resume}},
                  "04:59", 299, 2, "on", true},
        SpeedCase{"ToggledOffTheBonusRests", true, 300, {{Start_}, {Press}, Frames(1), {Press}, Frames(600)}, "04:59",
                  299, 1, "bonus", true},
        SpeedCase{"ResumeAfterPauseAtNormalSpeed", true, 300, {{Start_}, {Pause}, {Resume}}, "authored", 300, 1,
                  "bonus", true},
        // The tick that reaches zero turns double speed off and leaves the text at 00:01.
        SpeedCase{"RunsOutAtZero", true, 3, {{Start_}, {Press}, Frames(1), Frames(120)}, "00:01", 0, 1, "ad", true},
        SpeedCase{"AdClosedEarlyLeavesDoubleSpeedOff", true, 0, {{Start_}, {Press}, Frames(30), {Close}, Frames(5)},
                  "authored", 0, 1, "ad", true},
        SpeedCase{"NoAdHidesTheButtonForTheLevel", false, 0, {{Start_}, {Press}}, "authored", 0, 1, "ad", false},
        SpeedCase{"NextLevelShowsTheButtonAgain", false, 0, {{Start_}, {Press}, {End}, {Start_}}, "authored", 0, 1,
                  "ad", true},
        SpeedCase{"LevelEndStoresAndSavesTheBonus", true, 150, {{Start_}, {Press}, Frames(1), {End}}, "02:29", 149, 1,
                  "bonus", false, 149},
        SpeedCase{"BonusKeptIntoTheNextLevel", true, 150, {{Start_}, {Press}, Frames(1), {End}, {Start_}, Frames(600)},
                  "02:29", 149, 1, "bonus", true, 149},
        SpeedCase{"RestartEndsTheLevel", true, 150, {{Start_}, {Press}, Frames(61), {Restart}}, "02:28", 148, 1,
                  "bonus", false, 148},
        SpeedCase{"QuittingSavesTheBonus", true, 150, {{Start_}, {Press}, Frames(61), {Quit}}, "02:28", 148, 1,
                  "bonus", false, 148}),
    [](const ::testing::TestParamInfo<SpeedCase>& info) { return std::string(info.param.name); });

}  // namespace
