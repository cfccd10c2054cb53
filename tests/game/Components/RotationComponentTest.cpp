// The constant spin: degrees per second of game time about the object's own axes.
#include <gtest/gtest.h>

#include "engine/content/SceneLoader.h"
#include "engine/core/Log.h"
#include "game/Components/RotationComponent.h"

using namespace eng;

// Turns one object at the default speed and one with an authored speed and starting angle, and
// reads their local angles at normal, doubled and zero time scale.
TEST(RotationComponent, SpinsInGameTime) {
    World world;
    LogCapture capture;
    ASSERT_TRUE(SceneLoader::LoadSceneJson(world, Json::parse(R"({"objects": [
        {"name": "Fan", "components": [{"type": "RotationComponent"}]},
        {"name": "Wheel", "rotation": [0, 0, 10],
         "components": [{"type": "RotationComponent", "rotationEuler": [0, 0, -90]}]}]})"),
                                           "spin.json"));
    ASSERT_TRUE(capture.Errors().empty()) << capture.Errors()[0];
    Transform& fan = world.Find("Fan")->GetTransform();
    Transform& wheel = world.Find("Wheel")->GetTransform();
    world.StepFrames(64, 1.0f / 64);
    EXPECT_NEAR(fan.LocalEulerAngles().z, 45, 1e-2f) << "45 degrees per second by default";
    // 64 frames of 1/64 s make one second: 10 - 90 = -80, which reads as 280 within a full turn.
    EXPECT_NEAR(wheel.LocalEulerAngles().z, 280, 1e-2f);
    Time::SetTimeScale(2);
    // Half a second of frames is one second of game time at double speed: 45 + 45 = 90.
    world.StepFrames(32, 1.0f / 64);
    EXPECT_NEAR(fan.LocalEulerAngles().z, 90, 1e-2f) << "double speed";
    Time::SetTimeScale(0);
    world.StepFrames(32, 1.0f / 64);
    EXPECT_NEAR(fan.LocalEulerAngles().z, 90, 1e-2f) << "paused";
    Time::SetTimeScale(1);
}
