// The level road: start, end, coins and kills, the doubled-coins rule and the analytics payloads.
#include <gtest/gtest.h>

#include "engine/core/Locator.h"
#include "engine/storage/KeyValueStore.h"
#include "game/Manager/LevelRoadFixture.h"

namespace {

// Calls the level manager directly and checks what it gives out: listener calls, recorded
// analytics pairs and the enemy kinds logged as skipped. A test first hands its levels to Start,
// which runs the services' Init routines but starts no level; StartGame and SetGameEnd then open
// and close one. After that, time moves only when the test steps the world, so calls made back to
// back share one moment of game time.
class LevelRoad : public LevelRoadWorld {};

TEST_F(LevelRoad, StartRaisesItsEventsBeforeLevelStartAndCountsFromZero) {
    Start({MakeLevel({MakeWave({{EnemyType::Larva, 100}}, 5, 1, 1, 1, 1)})});
    std::vector<std::string> order;
    // Each entry carries the number of analytics events sent so far, so the ":0" endings show that
    // level_start goes out after both listeners have run.
    level.onStart.AddListener([&] { order.push_back("onStart:" + std::to_string(sent.size())); });
    level.onLevelStart.AddListener([&](LevelData*) { order.push_back("onLevelStart:" + std::to_string(sent.size())); });
    level.onCoinsChanged.AddListener([&](int c) { order.push_back("coins " + std::to_string(c)); });
    level.onEnemiesChanged.AddListener([&](int k) { order.push_back("kills " + std::to_string(k)); });
    level.StartGame();
    EXPECT_EQ(order, (std::vector<std::string>{"coins 0", "kills 0", "onStart:0", "onLevelStart:0"}));
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].first, "level_start");
    // rfind from position 0 is a prefix test; the text stops before the day count, which is not
    // fixed. The row is Level 0, yet the payload says 1.
    EXPECT_EQ(sent[0].second.rfind("{\"level\":1,\"days_since_reg\":", 0), 0u) << sent[0].second;
    EXPECT_TRUE(level.InProgress());
}

TEST_F(LevelRoad, SecondPressAndPressDuringALevelStartNothing) {
    Start({MakeLevel({MakeWave({{EnemyType::Larva, 100}}, 60, 1, 1, 1, 1)})});
    int starts = 0;
    level.onStart.AddListener([&] { ++starts; });
    level.StartGame();
    level.StartGame();
    world.StepGameSeconds(3);  // the start routine is over, the level runs
    level.StartGame();
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(sent.size(), 1u);
}

TEST_F(LevelRoad, NoRowForTheSavedLevelStartsNothing) {
    Start({MakeLevel({})});
    // Start made only row 0, so a saved level of 3 matches no row.
    save.Player()->Level = 3;
    level.StartGame();
    EXPECT_FALSE(level.InProgress());
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(level.GetStartCoins(), 0);
}

TEST_F(LevelRoad, WavesAreHandedOverOnePointSixSecondsAfterThePress) {
    Start({MakeLevel({MakeWave({{EnemyType::Bat, 100}}, 0, 1, 1, 1, 1)})});
    level.StartGame();
    // 1.55 s and then 1.65 s bracket the 1.6 s hand-over. The wave's own wait is 0, so its first
    // spawn marks that moment.
    world.StepGameSeconds(1.55);
    EXPECT_TRUE(Spawned().empty());
    world.StepGameSeconds(0.1);
    EXPECT_EQ(Spawned(), std::vector<std::string>{"Bat"});
}

TEST_F(LevelRoad, EndActsOncePerLevelAndSendsItsPayload) {
    Start({MakeLevel({MakeWave({{EnemyType::Larva, 100}}, 60, 1, 1, 1, 1)})});
    int ends = 0;
    level.onEnd.AddListener([&](bool) { ++ends; });
    level.SetGameEnd(true);  // before any start: nothing runs
    EXPECT_EQ(ends, 0);
    level.StartGame();
    level.SetGameEnd(false);
    // The first end already closed the level, so this opposite result is dropped and the payload
    // stays level_fail.
    level.SetGameEnd(true);
    EXPECT_EQ(ends, 1);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1].first, "level_fail");
    // No frame runs between start and end, hence time_spent 0.
    EXPECT_EQ(sent[1].second.rfind("{\"level\":1,\"reason\":\"enemies\",\"time_spent\":0,\"days_since_reg\":", 0), 0u)
        << sent[1].second;
}

TEST_F(LevelRoad, DoubledCoinsAreTwiceTheLevelCoinsButAtLeastFiveHundred) {
    // Declared before the provider, so the store outlives the pointer handed to the locator.
    eng::KeyValueStore store(testing::TempDir());
    eng::ScopedProvide<eng::KeyValueStore> provide(&store);
    Start({MakeLevel({MakeWave({{EnemyType::Larva, 100}}, 60, 1, 1, 1, 1)})});
    struct Case {
        int coins, reward;
    };
    // Doubling 180 gives 360, which is raised to 500; 250 lands exactly on the floor; 300 is the
    // first case above it, at 600.
    for (Case c : {Case{0, 500}, Case{180, 500}, Case{250, 500}, Case{300, 600}}) {
        // AddLevelCoins takes a difference, so the steps are 0, 180, 70 and 50.
        level.AddLevelCoins(c.coins - level.Coins());
        EXPECT_EQ(level.DoubledReward(), c.reward) << c.coins;
        EXPECT_EQ(store.GetInt("level_coins"), c.coins);
    }
    int gold = player.GetResourceCount("gold");
    level.OnReward();
    EXPECT_EQ(player.GetResourceCount("gold"), gold + 600);
    EXPECT_EQ(level.Coins(), 300);  // the reward does not reset the level coins
}

TEST_F(LevelRoad, RestartShowsOnlyTheSavedLevelsScenery) {
    std::vector<std::shared_ptr<LevelData>> levels = {MakeLevel({}), MakeLevel({})};
    eng::GameObject& a = world.CreateObject("meadow");
    eng::GameObject& b = world.CreateObject("forest");
    for (size_t i = 0; i < levels.size(); ++i) {
        // Rows are built here because Start leaves Environment unset.
        LevelManager::LevelItem row;
        row.Level = static_cast<int>(i);
        row.Data.Set(levels[i]);
        row.Environment = i == 0 ? &a : &b;
        level.levelsData.push_back(row);
    }
    // Set before Start, since the scenery is chosen while the Init routines run.
    save.Player()->Level = 1;
    Start({});
    EXPECT_FALSE(a.ActiveSelf());
    EXPECT_TRUE(b.ActiveSelf());
}

}  // namespace
