// The colour fade: white to red in 2 s and back with loop; once and then held without it; a
// paused game stands still.
#include <gtest/gtest.h>

#include "engine/content/SceneLoader.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Components/SpriteColorAnimationComponent.h"

using namespace eng;

namespace {

// 1/64 s frames: a second is exactly 64 of them.
constexpr float kFrame = 1.0f / 64.0f;

// Loads one animated sprite, steps game time and compares its colour at known moments. Make
// authors only the loop flag, so the tests rest on the component's default colours and duration.
// The sprite it returns belongs to the world, which must outlive the reference. ExpectColor allows
// a small tolerance per channel and names the moment that failed.
SpriteRenderer& Make(World& world, bool loop) {
    std::string scene = R"({"objects": [{"name": "Glow", "components": [{"type": "SpriteRenderer"},
        {"type": "SpriteColorAnimationComponent", "spriteRenderer": "Glow", "loop": )" +
                        std::string(loop ? "true" : "false") + "}]}]}";
    LogCapture capture;
    // EXPECT and not ASSERT, because a fatal assertion needs a function that returns void.
    EXPECT_TRUE(SceneLoader::LoadSceneJson(world, Json::parse(scene), "glow.json"));
    EXPECT_TRUE(capture.Errors().empty());
    return *world.Find("Glow")->GetComponent<SpriteRenderer>();
}

void ExpectColor(Color actual, Color expected, const char* when) {
    EXPECT_NEAR(actual.r, expected.r, 1e-4f) << when;
    EXPECT_NEAR(actual.g, expected.g, 1e-4f) << when;
    EXPECT_NEAR(actual.b, expected.b, 1e-4f) << when;
    EXPECT_NEAR(actual.a, expected.a, 1e-4f) << when;
}

TEST(SpriteColorAnimationComponent, LoopFadesBackAndForth) {
    World world;
    SpriteRenderer& sprite = Make(world, true);
    // Red is 1 at both ends, so only green and blue move; one second of two puts them at 0.5.
    const Color half{1, 0.5f, 0.5f, 1};
    world.StepFrames(64, kFrame);
    ExpectColor(sprite.GetColor(), half, "1 s");
    world.StepFrames(64, kFrame);
    ExpectColor(sprite.GetColor(), {1, 0, 0, 1}, "2 s");
    world.StepFrames(64, kFrame);
    ExpectColor(sprite.GetColor(), half, "3 s, on the way back");
    world.StepFrames(64, kFrame);
    ExpectColor(sprite.GetColor(), {1, 1, 1, 1}, "4 s");
    // There and back took 256 frames. 32 more are 0.5 s, a quarter of the fade: 1 - 0.25 = 0.75.
    world.StepFrames(32, kFrame);
    ExpectColor(sprite.GetColor(), {1, 0.75f, 0.75f, 1}, "4.5 s, towards red again");
}

TEST(SpriteColorAnimationComponent, OnceThenHeldAndPausedStandsStill) {
    World world;
    SpriteRenderer& sprite = Make(world, false);
    world.StepFrames(32, kFrame);
    Color quarter = sprite.GetColor();
    ExpectColor(quarter, {1, 0.75f, 0.75f, 1}, "0.5 s");
    Time::SetTimeScale(0);
    world.StepFrames(64, kFrame);
    ExpectColor(sprite.GetColor(), quarter, "paused");
    Time::SetTimeScale(1);
    // This makes 6.5 s of game time. A looping fade would be on its way back from red by then, so
    // full red shows that the end colour is held.
    world.StepFrames(6 * 64, kFrame);
    ExpectColor(sprite.GetColor(), {1, 0, 0, 1}, "long after the end");
}

}  // namespace
