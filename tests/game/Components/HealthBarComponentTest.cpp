// The health bar: its trailing fill under repeated hits, its hiding 2 s after the last change,
// and what it ignores (changes before its first frame).
#include <gtest/gtest.h>

#include <vector>

#include "engine/content/ComponentRegistry.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/World.h"
#include "game/Components/HealthBarComponent.h"
#include "game/Components/HealthComponent.h"
#include "engine/ui/Image.h"

namespace {


struct BarFixture {
    eng::World world;
    HealthComponent* health = nullptr;
    eng::Image* fill = nullptr;
    eng::Image* trail = nullptr;
    eng::GameObject* content = nullptr;

    explicit BarFixture(bool isShield = false, float fillDuration = 0.5f) {
        eng::Json scene = {
            {"objects",
             {{{"name", "Enemy"},
               {"components",
                {{{"type", "HealthComponent"}, {"startHealth", 100}, {"hasShield", isShield}, {"startShieldHealth", 40}},
                 {{"type", "HealthBarComponent"},
                  {"health", "Enemy"},
                  {"fillImage", "Enemy/Content/Fill"},
                  {"fillAnimationImage", "Enemy/Content/Trail"},
                  {"content", "Enemy/Content"},
                  {"fillDuration", fillDuration},
                  {"isShield", isShield}}}},
               {"children",
                {{{"name", "Content"},
                  {"children",
                   {{{"name", "Fill"}, {"components", {{{"type", "Image"}, {"fillMethod", "FromLeft"}, {"fillAmount", -1}}}}},
                    {{"name", "Trail"}, {"components", {{{"type", "Image"}, {"fillMethod", "FromLeft"}, {"fillAmount", -1}}}}}}}}}}}}}};
        EXPECT_TRUE(eng::SceneLoader::LoadSceneJson(world, scene, "test"));
        health = world.Find("Enemy")->GetComponent<HealthComponent>();
        fill = world.Find("Enemy/Content/Fill")->GetComponent<eng::Image>();
        trail = world.Find("Enemy/Content/Trail")->GetComponent<eng::Image>();
        content = world.Find("Enemy/Content");
    }
};

TEST(HealthBarComponent, TrailingFillKeepsMovingUnderRepeatedHits) {
    BarFixture f;
    f.world.StepFrames(1);  // the bar's first frame
    EXPECT_FALSE(f.content->ActiveSelf());

    std::vector<float> trails{1};
    for (int hit = 0; hit < 5; ++hit) {
        f.health->TakeDamage(nullptr, 10);
        float target = f.health->CurrentHealth() / 100;
        EXPECT_FLOAT_EQ(f.fill->FillAmount(), target);
        EXPECT_TRUE(f.content->ActiveSelf());
        // The new motion goes on from where the trailing fill stood (one frame's step at most).
        EXPECT_LE(f.trail->FillAmount(), trails.back());
        EXPECT_GT(f.trail->FillAmount(), trails.back() - 0.02f);
        for (int frame = 0; frame < 12; ++frame) {  // 0.2 s
            f.world.StepFrames(1);
            trails.push_back(f.trail->FillAmount());
        }
        // Hit every 0.2 s with a 0.5 s motion: never at rest before the next hit.
        EXPECT_GT(trails.back(), target + 0.001f);
    }
    for (size_t i = 1; i < trails.size(); ++i) EXPECT_LE(trails[i], trails[i - 1] + 1e-6f) << "jumped back at " << i;

    f.world.StepGameSeconds(0.5);
    EXPECT_FLOAT_EQ(f.trail->FillAmount(), 0.5f);
    EXPECT_FLOAT_EQ(f.fill->FillAmount(), 0.5f);
}

TEST(HealthBarComponent, HidesTwoSecondsAfterTheLastChange) {
    BarFixture f;
    f.world.StepFrames(1);
    f.health->TakeDamage(nullptr, 10);
    f.world.StepGameSeconds(1.5);
    f.health->TakeDamage(nullptr, 10);
    f.world.StepGameSeconds(1.9);
    EXPECT_TRUE(f.content->ActiveSelf());
    f.world.StepGameSeconds(0.15);
    EXPECT_FALSE(f.content->ActiveSelf());
}

TEST(HealthBarComponent, ADisabledBarStillShowsEachHit) {
    BarFixture f;
    f.world.StepFrames(1);
    f.world.Find("Enemy")->GetComponent<HealthBarComponent>()->SetEnabled(false);
    f.health->TakeDamage(nullptr, 50);
    EXPECT_TRUE(f.content->ActiveSelf());
    EXPECT_FLOAT_EQ(f.fill->FillAmount(), 0.5f);
    f.world.StepGameSeconds(0.25);
    EXPECT_GT(f.trail->FillAmount(), 0.6f);  // the trailing fill moves
    EXPECT_LT(f.trail->FillAmount(), 0.9f);
    f.world.StepGameSeconds(1.85);
    EXPECT_FALSE(f.content->ActiveSelf());
}

TEST(HealthBarComponent, ChangesBeforeItsFirstFrameDoNotReachIt) {
    BarFixture f;
    f.health->Init();  // same frame as the bar's creation, before its first frame
    f.world.StepFrames(1);
    EXPECT_FALSE(f.content->ActiveSelf());
    EXPECT_EQ(f.fill->FillAmount(), -1);
}

TEST(HealthBarComponent, ShieldBarStartsFromTheFullShieldAndJumpsWithoutDuration) {
    BarFixture f(/*isShield=*/true, /*fillDuration=*/0);
    f.world.StepFrames(1);
    f.health->TakeDamage(nullptr, 10);  // shield 40 -> 30
    EXPECT_FLOAT_EQ(f.fill->FillAmount(), 0.75f);
    EXPECT_FLOAT_EQ(f.trail->FillAmount(), 0.75f);
    EXPECT_FLOAT_EQ(f.health->CurrentHealth(), 100);
}

TEST(HealthBarComponent, ShieldBarTrailStartsFull) {
    BarFixture f(/*isShield=*/true, /*fillDuration=*/1);
    f.world.StepFrames(1);
    f.health->TakeDamage(nullptr, 20);  // shield 40 -> 20
    // The first step already moved by one frame's share from the full bar.
    EXPECT_NEAR(f.trail->FillAmount(), 1 - 0.5f / 60, 1e-4f);
}

}  // namespace
