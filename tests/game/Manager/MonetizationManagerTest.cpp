// The ads service over the desktop ads library: every rewarded path with its callbacks in order,
// exactly one end, and game time and sound restored by the speed rule.
#include <gtest/gtest.h>

#include "game/Manager/AdsFixture.h"

namespace {

struct AdPath {
    const char* name;
    AdSettings overrides;      // over WorkingAds()
    std::vector<std::string> removed;  // settings taken out of WorkingAds()
    bool closeEarly;
    bool accelerated;          // double speed is on when the ad is asked for
    bool answersAtOnce;        // the end comes inside ShowRewarded
    std::vector<std::string> calls;  // each with the time scale it saw, and "muted" while silenced
    const char* errorLine;
};

// Test names and failure lines show the case by its name.
void PrintTo(const AdPath& c, std::ostream* os) { *os << c.name; }

class RewardedPaths : public AdsWorld, public ::testing::WithParamInterface<AdPath> {};

TEST_P(RewardedPaths, EndOnceInOrderAndRestoreTimeAndSound) {
    const AdPath& row = GetParam();
    AdSettings values = WorkingAds();
    for (const auto& [key, value] : row.overrides) values[key] = value;
    for (const std::string& key : row.removed) values.erase(key);
    Start(values, row.accelerated ? 300 : 0);
    if (row.accelerated) {
        level->onStart.Invoke();
        PressSpeed();
        ASSERT_EQ(eng::Time::TimeScale(), 2);
    } else {
        eng::Time::SetTimeScale(0.5f);  // whatever it was before, the ad restores by the rule
    }
    std::vector<std::string> calls;
    auto record = [&](const char* what) {
        return [&, what] {
            calls.push_back(std::string(what) + ":" + std::to_string(static_cast<int>(eng::Time::TimeScale())) +
                            (audio->IsStopped() ? " muted" : ""));
        };
    };
    monetization->ShowRewarded(record("success"), record("close"), record("fail"));
    if (row.answersAtOnce) {
        EXPECT_EQ(calls, row.calls);
        EXPECT_FALSE(AdOnScreen());
    } else {
        EXPECT_TRUE(calls.empty());
        EXPECT_EQ(eng::Time::TimeScale(), 0);
        EXPECT_TRUE(audio->IsStopped());
    }
    if (row.closeEarly) {
        world.StepFrames(30);
        ASSERT_TRUE(CloseAd());
    }
    world.StepFrames(kCountdownFrames + 10);
    EXPECT_EQ(calls, row.calls);
    EXPECT_FALSE(AdOnScreen());
    EXPECT_EQ(eng::Time::TimeScale(), row.accelerated ? 2 : 1);
    EXPECT_FALSE(audio->IsStopped());
    if (*row.errorLine) {
        EXPECT_TRUE(log.Contains(row.errorLine)) << row.errorLine;
    } else {
        EXPECT_EQ(log.Errors(), std::vector<std::string>{});
    }
    EXPECT_FALSE(log.Contains("unit-rewarded"));  // ad-unit ids are never logged

    // The next request finds a new ad loaded, or tries a new load and fails again at once.
    size_t failedLoads = log.Errors().size();
    calls.clear();
    monetization->ShowRewarded(record("success"), record("close"), record("fail"));
    EXPECT_EQ(calls.empty(), !row.answersAtOnce);
    if (row.answersAtOnce) {
        world.StepFrames(10);
        EXPECT_GT(log.Errors().size(), failedLoads);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Ads, RewardedPaths,
    ::testing::Values(
        AdPath{"Watched", {}, {}, false, false, false, {"success:0 muted", "close:1"}, ""},
        AdPath{"WatchedAtDoubleSpeed", {}, {}, false, true, false, {"success:0 muted", "close:2"}, ""},
        AdPath{"ClosedEarly", {}, {}, true, false, false, {"close:1"}, ""},
        AdPath{"ClosedEarlyAtDoubleSpeed", {}, {}, true, true, false, {"close:2"}, ""},
        AdPath{"EmptyAdUnitId", {{"ads_rewarded_unit_id", ""}}, {}, false, false, true, {"fail:1"},
               "the rewarded ad did not load: the ad-unit id is empty"},
        AdPath{"MissingAdUnitIds", {}, {"ads_rewarded_unit_id", "ads_interstitial_unit_id"}, false, true, true,
               {"fail:2"}, "the setting \"ads_rewarded_unit_id\" is empty"},
        AdPath{"NoFill", {{"ads_simulate", "no_fill"}}, {}, false, false, true, {"fail:1"},
               "the rewarded ad did not load: no ad to show"},
        AdPath{"LoadError", {{"ads_simulate", "load_error"}}, {}, false, false, true, {"fail:1"},
               "the rewarded ad did not load: the ad request failed"},
        AdPath{"ShowError", {{"ads_simulate", "show_error"}}, {}, false, false, false, {"fail:1"},
               "the rewarded ad failed on screen"},
        AdPath{"BrokenOff", {{"ads_simulate", "break_off"}}, {}, false, true, false, {"fail:2"},
               "the rewarded ad failed on screen: the ad broke off"}),
    [](const ::testing::TestParamInfo<AdPath>& info) { return std::string(info.param.name); });

class Rewarded : public AdsWorld {};

TEST_F(Rewarded, SecondRequestWhileOneShowsIsRefusedAtOnceAndTheFirstEndsOnce) {
    Start(WorkingAds());
    std::vector<std::string> calls;
    auto record = [&](std::string what) {
        return [&calls, what] {
            calls.push_back(what + ":" + std::to_string(static_cast<int>(eng::Time::TimeScale())));
        };
    };
    monetization->ShowRewarded(record("first success"), record("first close"), record("first fail"));
    monetization->ShowRewarded(record("second success"), record("second close"), record("second fail"));
    EXPECT_EQ(calls, std::vector<std::string>{"second fail:0"});  // the first ad still holds the game
    EXPECT_TRUE(audio->IsStopped());
    world.StepFrames(kCountdownFrames + 10);
    EXPECT_EQ(calls, (std::vector<std::string>{"second fail:0", "first success:0", "first close:1"}));
    EXPECT_FALSE(audio->IsStopped());
}

}  // namespace
