// The wave scheduler with a fixed seed: counts, weighted kinds, pauses and event order.
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "game/Manager/LevelRoadFixture.h"

namespace {

// Feeds hand-made waves to the scheduler, either directly through SetLevelData or through a level
// started with StartGame, then advances game time and compares what was spawned with the events
// raised. Listen turns the four scheduler events into one list of strings, so a test checks their
// order across kinds as well as their values. It has to be called before the waves are set,
// because the first event is raised inside SetLevelData.
class Waves : public LevelRoadWorld {
protected:
    std::vector<std::string> events;
    void Listen() {
        waves.onStart.AddListener([this](int i) { events.push_back("start " + std::to_string(i)); });
        waves.onEnd.AddListener([this](int i) { events.push_back("end " + std::to_string(i)); });
        // std::to_string prints six decimals; four characters keep two of them, so 0.250000
        // becomes "0.25".
        waves.onProgress.AddListener([this](float p) { events.push_back("progress " + std::to_string(p).substr(0, 4)); });
        // Finish() is read inside the callback to show that the flag is already set when the event
        // is raised.
        waves.onFinish.AddListener([this] { events.push_back(std::string("finish ") + (waves.Finish() ? "true" : "false")); });
    }
};

TEST_F(Waves, EventsInOrderWithProgressAfterEachPause) {
    eng::Random::Seed(5);
    Start({});
    Listen();
    waves.SetLevelData({MakeWave({{EnemyType::Larva, 1}}, 1, 4, 4, 0.5f, 0.5f),
                        MakeWave({{EnemyType::Bat, 1}}, 2, 1, 1, 0.1f, 0.1f)});
    EXPECT_EQ(events, std::vector<std::string>{"start 0"});
    world.StepGameSeconds(0.9);
    EXPECT_TRUE(Spawned().empty());
    world.StepGameSeconds(0.15);
    EXPECT_EQ(Spawned().size(), 1u);
    // Larvae come at 1, 1.5, 2 and 2.5 s, and the last pause ends at 3 s. The second wave then
    // waits 2 s and pauses 0.1 s, so everything is over by about 5.1 s, well inside the time
    // stepped.
    world.StepGameSeconds(10);
    EXPECT_EQ(events, (std::vector<std::string>{"start 0", "progress 0.25", "progress 0.50", "progress 0.75",
                                                "progress 1.00", "end 0", "start 1", "progress 1.00", "end 1",
                                                "finish true"}));
    EXPECT_EQ(Spawned(), (std::vector<std::string>{"Larva", "Larva", "Larva", "Larva", "Bat"}));
}

TEST_F(Waves, CountsDrawnWithTheUpperBoundExcluded) {
    Start({});
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        eng::Random::Seed(seed);
        log.Clear();
        // Bounds 3 and 6 may give 3, 4 or 5. With no delay and no pauses the whole wave fits into
        // the half second that follows.
        waves.SetLevelData({MakeWave({{EnemyType::Larva, 1}}, 0, 3, 6, 0, 0)});
        world.StepGameSeconds(0.5);
        size_t n = Spawned().size();
        EXPECT_GE(n, 3u);
        EXPECT_LE(n, 5u);
    }
}

TEST_F(Waves, WeightedChoiceTakesTheFirstEntryThatReachesTheThreshold) {
    // Weights 0, 50, 50 never choose the first entry; 30/70 splits about 3 to 7.
    int counts[3] = {};
    // No seed is set here, so the tolerances have to absorb chance: for 2000 draws the standard
    // deviation is about 22 at even odds and about 20 at 30 percent, and both limits lie more than
    // five of these away.
    for (int i = 0; i < 2000; ++i) {
        EnemyType t = WaveManager::GetRandomEnemy({{EnemyType::Larva, 0}, {EnemyType::Bat, 50}, {EnemyType::Scorpion, 50}});
        counts[t == EnemyType::Larva ? 0 : t == EnemyType::Bat ? 1 : 2]++;
    }
    EXPECT_EQ(counts[0], 0);
    EXPECT_NEAR(counts[1], 1000, 150);
    int first = 0;
    for (int i = 0; i < 2000; ++i)
        first += WaveManager::GetRandomEnemy({{EnemyType::Larva, 30}, {EnemyType::Bat, 70}}) == EnemyType::Larva;
    EXPECT_NEAR(first, 600, 120);
    // With a total weight of zero the first entry is still returned.
    EXPECT_EQ(WaveManager::GetRandomEnemy({{EnemyType::Crawler, 0}, {EnemyType::Bat, 0}}), EnemyType::Crawler);
}

TEST_F(Waves, LevelEndDuringADelayStopsEverything) {
    Start({MakeLevel({MakeWave({{EnemyType::Larva, 1}}, 5, 2, 2, 1, 1)})});
    Listen();
    level.StartGame();
    // The wave's delay is 5 s, so the level ends while nothing has spawned yet; the 20 s
    // afterwards would cover the delay and both spawns if the wave were still running.
    world.StepGameSeconds(2);
    level.SetGameEnd(false);
    world.StepGameSeconds(20);
    EXPECT_TRUE(Spawned().empty());
    EXPECT_EQ(events, std::vector<std::string>{"start 0"});
    EXPECT_FALSE(waves.Finish());
}

TEST_F(Waves, EmptyMixIsSkippedAndNoWavesFinishAtOnce) {
    Start({});
    Listen();
    // With no waves the finish event is raised inside the call, before a single frame is stepped.
    waves.SetLevelData({});
    EXPECT_EQ(events, std::vector<std::string>{"finish true"});
    events.clear();
    waves.SetLevelData({MakeWave({}, 0, 2, 2, 0, 0), MakeWave({{EnemyType::Bat, 1}}, 0, 1, 1, 0, 0)});
    world.StepGameSeconds(1);
    EXPECT_EQ(Spawned(), std::vector<std::string>{"Bat"});
    EXPECT_TRUE(log.Contains("Wave 0 has no enemies in its mix; skipped"));
    EXPECT_EQ(events.back(), "finish true");
}

TEST_F(Waves, AWinIsDecidedWhenTheWavesFinishWithNothingAlive) {
    // A wave with a count of zero ends without spawning, so no enemy death can trigger the win;
    // the decision has to come from the waves finishing. The list compared below also shows that
    // the end is raised once.
    Start({MakeLevel({MakeWave({{EnemyType::Larva, 1}}, 0, 0, 0, 0, 0)})});
    std::vector<bool> ends;
    level.onEnd.AddListener([&](bool win) { ends.push_back(win); });
    level.StartGame();
    world.StepGameSeconds(3);
    EXPECT_EQ(ends, std::vector<bool>{true});
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1].first, "level_complete");
}

}  // namespace
