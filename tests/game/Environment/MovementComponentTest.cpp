// Drifting scenery: along its own x axis at a speed picked from the authored range, back to
// its start after moveDistance.
#include <gtest/gtest.h>

#include "engine/content/SceneLoader.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/Environment/MovementComponent.h"

using namespace eng;

namespace {
// 1/64 s frames: 2 units per second make exactly 10 units in 320 of them.
constexpr float kFrame = 1.0f / 64.0f;
}  // namespace

TEST(MovementComponent, DriftsFiveSecondsThenJumpsBack) {
    World world;
    LogCapture capture;
    ASSERT_TRUE(SceneLoader::LoadSceneJson(world, Json::parse(R"({"objects": [
        {"name": "Cloud", "position": [-3, 2], "components": [{"type": "MovementComponent"}]},
        {"name": "Bird", "rotation": [0, 0, 90], "components": [{"type": "MovementComponent"}]}]})"),
                                           "sky.json"));
    ASSERT_TRUE(capture.Errors().empty()) << capture.Errors()[0];
    Transform& cloud = world.Find("Cloud")->GetTransform();
    Transform& bird = world.Find("Bird")->GetTransform();
    // 319 steps of 2/64 unit come to 9.96875 units, one step short of the 10 at which the
    // component jumps back, so this is the furthest point that can be seen.
    world.StepFrames(319, kFrame);
    EXPECT_NEAR(cloud.Position().x, -3 + 319 * 2 * kFrame, 1e-4f);
    EXPECT_NEAR(cloud.Position().y, 2, 1e-5f);
    EXPECT_NEAR(bird.Position().y, 319 * 2 * kFrame, 1e-4f) << "its own x axis points up";
    EXPECT_NEAR(bird.Position().x, 0, 1e-4f);
    // The 320th step completes the 10 units and the return happens within that same frame. The
    // comparison is exact because the start itself must come back, with no rounding left over from
    // the drift.
    world.StepFrames(1, kFrame);
    EXPECT_EQ(cloud.Position(), Vec3(-3, 2, 0));
    EXPECT_EQ(bird.Position(), Vec3(0, 0, 0));
    // The time scale is set by a static call and not on the world, so it is put back to 1 before
    // the test ends.
    Time::SetTimeScale(0);
    world.StepFrames(10, kFrame);
    EXPECT_EQ(cloud.Position(), Vec3(-3, 2, 0)) << "paused";
    Time::SetTimeScale(1);
}

TEST(MovementComponent, SpeedIsPickedFromTheRange) {
    // A fixed seed makes the forty draws the same on each run, so the spread check at the end
    // cannot pass or fail by chance.
    Random::Seed(5);
    World world;
    std::string objects;
    for (int i = 0; i < 40; ++i)
        objects += std::string(i ? "," : "") + R"({"name": "Dust)" + std::to_string(i) +
                   R"(", "components": [{"type": "MovementComponent", "minSpeed": 0.5, "maxSpeed": 1.5}]})";
    ASSERT_TRUE(SceneLoader::LoadSceneJson(world, Json::parse(R"({"objects": [)" + objects + "]}"), "dust.json"));
    world.StepFrames(1, kFrame);
    // Both start values lie outside 0.5 to 1.5, so the first speed read replaces both.
    float low = 10, high = 0;
    for (int i = 0; i < 40; ++i) {
        float speed = world.Find("Dust" + std::to_string(i))->GetComponent<MovementComponent>()->Speed();
        EXPECT_GE(speed, 0.5f);
        EXPECT_LE(speed, 1.5f);
        low = std::min(low, speed);
        high = std::max(high, speed);
    }
    // The authored range is 1 unit wide, so the forty speeds must cover more than half of it.
    EXPECT_GT(high - low, 0.5f) << "not one speed for all";
}
