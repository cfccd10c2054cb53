// Hero values, stages and prices.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/Character/Hero.h"
#include "game/Data/HeroLevelData.h"
#include "game/Player/HeroData.h"

namespace {

// Checks how a level's value, prices and health follow from its data, and how a hero moves through
// the stages. Level builds that data by hand, so each test states its own prices. The value tests
// query the data directly; the hero tests attach it to a component in a fresh world and call Init
// before reading anything. Health is 100 plus 10 per stage index, so a wrong stage shows up in the
// number.
std::shared_ptr<HeroLevelData> Level(int price, std::vector<int> stagePrices, int nextPrice = 0,
                                     std::shared_ptr<HeroLevelData> prev = nullptr, std::string next = "") {
    auto l = std::make_shared<HeroLevelData>();
    l->Price = price;
    l->NextLevelPrice = nextPrice;
    l->NextLevelHeroId = std::move(next);
    for (size_t i = 0; i < stagePrices.size(); ++i)
        l->Properties.push_back({static_cast<int>(i), stagePrices[i], 100 + 10 * static_cast<int>(i), {}});
    if (prev) l->prevLevelData.Set(prev);
    return l;
}

TEST(HeroLevelData, ValueCountsEveryStageReachedAndTheWholeChainBelow) {
    auto a = Level(50, {0, 30, 60, 90}, 200);
    auto b = Level(0, {0, 40, 80}, 0, a);
    struct Case {
        HeroLevelData* level;
        int stage, value;
    };
    // Stage prices add up to the stage asked for: a at stage 2 is 50 + 0 + 30 + 60 = 140. Stage -1
    // leaves the price alone and 99 stops at the last stage. b adds a's full 230 and the 200 of
    // the promotion, so its stage 1 is 230 + 200 + 0 + 40 = 470.
    for (Case c : {Case{a.get(), -1, 50}, Case{a.get(), 0, 50}, Case{a.get(), 1, 80}, Case{a.get(), 2, 140},
                   Case{a.get(), 3, 230}, Case{a.get(), 99, 230}, Case{b.get(), 0, 430}, Case{b.get(), 1, 470},
                   Case{b.get(), 2, 550}})
        EXPECT_EQ(c.level->GetValue(c.stage), c.value) << c.stage;
    EXPECT_EQ(Level(70, {5})->GetValue(3), 70);  // one stage: only the price
}

TEST(HeroLevelData, AChainThatLoopsBackStopsInsteadOfRecursingForever) {
    auto a = Level(10, {0}, 5);
    auto b = Level(10, {0}, 5, a);
    a->prevLevelData.Set(b);
    EXPECT_GT(a->GetValue(0), 0);
    a->prevLevelData.Set(nullptr);  // the loop would keep both alive past the test
}

TEST(Hero, StagesPricesAndHealthUpToThePromotion) {
    eng::World world;
    Hero& hero = world.CreateObject("hero").AddComponent<Hero>();
    hero.SetID("melee_1");
    hero.SetLevelData(Level(50, {0, 30, 60}, 200, nullptr, "melee_2"));
    hero.Init(0);
    ASSERT_TRUE(hero.Data());
    EXPECT_EQ(hero.Data()->id, "melee_1");
    EXPECT_FALSE(hero.IsMaxLevel());
    struct Step {
        int stage, health, nextPrice;
        bool maxStage0, maxStage1;
    };
    // Health 100, 110, 120 by stage; stage 3 (the promotion moment) reads stage 2's health.
    for (Step s : {Step{0, 100, 30, false, false}, Step{1, 110, 60, false, false}, Step{2, 120, -1, false, true},
                   Step{3, 120, -1, true, false}}) {
        EXPECT_EQ(hero.Data()->stage, s.stage);
        EXPECT_EQ(hero.GetHealth(), s.health) << s.stage;
        EXPECT_EQ(hero.GetStagePrice(1), s.nextPrice) << s.stage;
        // An exact match, not a threshold: with three stages, stage plus argument must be 3, so
        // argument 1 holds at stage 2 and no longer at stage 3.
        EXPECT_EQ(hero.IsMaxStage(0), s.maxStage0) << s.stage;
        EXPECT_EQ(hero.IsMaxStage(1), s.maxStage1) << s.stage;
        hero.Upgrade();
    }
    EXPECT_EQ(hero.GetNextLevelPrice(), 200);
    EXPECT_EQ(hero.GetNextLevelHeroId(), "melee_2");
}

TEST(Hero, ASavedStageOutsideTheLevelIsClamped) {
    eng::World world;
    Hero& hero = world.CreateObject("hero").AddComponent<Hero>();
    hero.SetLevelData(Level(50, {0, 30}));
    eng::LogCapture log;
    // Two stages give the indices 0..1. The capture must exist before this call, which logs the
    // clamping.
    hero.Init(7);
    EXPECT_EQ(hero.Data()->stage, 1);
    EXPECT_TRUE(hero.IsMaxLevel());
    EXPECT_TRUE(log.Contains("stage 7 is outside 0..1; clamped"));
}

}  // namespace
