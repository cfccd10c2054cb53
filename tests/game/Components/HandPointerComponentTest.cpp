// The pulsing hand: swings between minScale and maxScale of its authored scale with a period of
// 2π / speed seconds of game time, and stands still while the game is paused.
#include <gtest/gtest.h>

#include "engine/content/SceneLoader.h"
#include "engine/core/Log.h"
#include "game/Components/HandPointerComponent.h"

using namespace eng;

TEST(HandPointerComponent, PulsesAroundTheAuthoredScaleInGameTime) {
    World world;
    LogCapture capture;
    ASSERT_TRUE(SceneLoader::LoadSceneJson(world, Json::parse(R"({"objects": [
        {"name": "Tutorial", "components": [{"type": "HandPointerComponent", "handTransform": "Tutorial/Hand"}],
         "children": [{"name": "Hand", "scale": [2, 2, 1]}]}]})"),
                                           "hand.json"));
    ASSERT_TRUE(capture.Errors().empty()) << capture.Errors()[0];
    Transform& hand = world.Find("Tutorial/Hand")->GetTransform();

    float low = 10, high = 0;
    for (int frame = 0; frame < 4 * 60; ++frame) {
        world.Step(1.0f / 60);
        Vec3 s = hand.LocalScale();
        EXPECT_FLOAT_EQ(s.x, s.y);
        EXPECT_FLOAT_EQ(s.z, s.x / 2) << "the authored scale on every axis";
        low = std::min(low, s.x);
        high = std::max(high, s.x);
        if (frame == 46) {
            EXPECT_NEAR(s.x, 2.4f, 0.001f) << "the top of the swing at π/4 s";  // game time 47/60
        }
    }
    EXPECT_NEAR(low, 1.6f, 0.001f);
    EXPECT_NEAR(high, 2.4f, 0.001f);

    Vec3 before = hand.LocalScale();
    Time::SetTimeScale(0);
    world.StepFrames(30);
    EXPECT_EQ(hand.LocalScale(), before);
    Time::SetTimeScale(1);
}
