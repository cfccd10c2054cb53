// The sprite flash: one blink at a time, its length in game time, the authored binding that
// calls it, and objects without a sprite or switched off mid-blink.
#include <gtest/gtest.h>

#include "engine/content/ComponentRegistry.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Components/BlinkComponent.h"

using namespace eng;

namespace {

// Steps the sprite flash frame by frame and reads its strength back from the sprite's material.
// The fixture loads two objects: one with a sprite, a blink and a HitSource, and one with a blink
// alone. HitSource offers an event that the scene binds to Play, so the call and its 0.25 argument
// go through authored data. The tests then step 1/64 s frames, which lets them name the exact
// frame on which a blink ends.
struct HitSource : Component {
    Event<> onHit;
    void Visit(Fields& f) override { f.Field("onHit", onHit); }
};
SWARM_COMPONENT(HitSource);

// 1/64 s frames: 0.25 s is exactly 16 of them.
constexpr float kFrame = 1.0f / 64.0f;

class BlinkComponentTest : public ::testing::Test {
protected:
    void SetUp() override {
        LogCapture capture;
        ASSERT_TRUE(SceneLoader::LoadSceneJson(world, Json::parse(R"({"objects": [
            {"name": "Enemy", "components": [{"type": "SpriteRenderer"}, {"type": "BlinkComponent"},
              {"type": "HitSource", "onHit": [{"target": "Enemy", "method": "Play", "arg": 0.25}]}]},
            {"name": "Bare", "components": [{"type": "BlinkComponent"}]}]})"),
                                               "blink.json"));
        // The message is evaluated only when the check fails, so the first error is not read from
        // an empty list.
        ASSERT_TRUE(capture.Errors().empty()) << capture.Errors()[0];
        world.StepFrames(1, kFrame);
        blink = world.Find("Enemy")->GetComponent<BlinkComponent>();
        sprite = world.Find("Enemy")->GetComponent<SpriteRenderer>();
    }
    float Strength() const { return sprite->GetMaterial().GetFloat("_BlinkStrength"); }

    World world;
    BlinkComponent* blink = nullptr;
    SpriteRenderer* sprite = nullptr;
};

TEST_F(BlinkComponentTest, OneBlinkAtATimeForItsDuration) {
    world.Find("Enemy")->GetComponent<HitSource>()->onHit.Invoke();  // the authored Play(0.25)
    EXPECT_TRUE(blink->IsBlinking());
    EXPECT_EQ(Strength(), 1);
    world.StepFrames(8, kFrame);
    blink->Play(5);  // under way: ignored
    // 8 + 7 = 15 frames, one short of the 16 in 0.25 s, so the sprite is still lit. The next frame
    // ends it, which a restart by Play(5) would have prevented.
    world.StepFrames(7, kFrame);
    EXPECT_EQ(Strength(), 1);
    world.StepFrames(1, kFrame);
    EXPECT_EQ(Strength(), 0) << "the first blink's 0.25 s";
    EXPECT_FALSE(blink->IsBlinking());

    blink->Play(0.25f);
    EXPECT_EQ(Strength(), 1) << "a new blink after the last one ended";
}

TEST_F(BlinkComponentTest, PausedGameHoldsTheBlink) {
    blink->Play(0.25f);
    Time::SetTimeScale(0);
    world.StepFrames(100, kFrame);
    EXPECT_EQ(Strength(), 1);
    Time::SetTimeScale(1);
    // The 100 paused frames would have covered 0.25 s six times over; only now do 16 running
    // frames end the blink.
    world.StepFrames(16, kFrame);
    EXPECT_EQ(Strength(), 0);
}

TEST_F(BlinkComponentTest, WithoutSpriteTheBlinkEndsAtOnce) {
    auto* bare = world.Find("Bare")->GetComponent<BlinkComponent>();
    bare->Play(1);
    EXPECT_FALSE(bare->IsBlinking());
}

TEST_F(BlinkComponentTest, SwitchedOffMidBlinkComesBackUnlitAndCanBlink) {
    blink->Play(1);
    // No frame is stepped between Play and the checks, so the strength drops through the switching
    // itself and not because the second ran out.
    world.Find("Enemy")->SetActive(false);
    world.Find("Enemy")->SetActive(true);
    EXPECT_EQ(Strength(), 0);
    EXPECT_FALSE(blink->IsBlinking());
    blink->Play(0.25f);
    EXPECT_EQ(Strength(), 1);
}

}  // namespace
