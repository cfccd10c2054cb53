// The particle effect: bursts within a cycle, looping, steady rate, stop and play, replaced
// bursts, motion in game time, colour and size over life, and the authored fields.
#include <gtest/gtest.h>

#include "engine/anim/ParticleSystem.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

using namespace eng;

namespace {

// 1/64 s frames add up exactly in float, so cycle ends fall on known frames.
constexpr float kFrame = 1.0f / 64.0f;

class ParticleSystemTest : public ::testing::Test {
protected:
    // Start values are random; a fixed seed makes each run draw the same ones.
    void SetUp() override { Random::Seed(3); }

    // An effect made from authored fields, like a template instance.
    ParticleSystem& Make(const std::string& fields) {
        std::string scene = R"({"objects": [{"name": "Fx", "components": [{"type": "ParticleSystem")" +
                            (fields.empty() ? "" : ", " + fields) + "}]}]}";
        EXPECT_TRUE(SceneLoader::LoadSceneJson(world, Json::parse(scene), "fx.json"));
        // The message is only evaluated when the check fails, so Errors()[0] is not read from an
        // empty list.
        EXPECT_TRUE(capture.Errors().empty()) << capture.Errors()[0];
        return *world.Find("Fx")->GetComponent<ParticleSystem>();
    }
    size_t Count(const ParticleSystem& ps) const { return ps.Particles().size(); }

    World world;
    LogCapture capture;
};

// A particle does not age in the frame that emits it. After 1 + 63 + 32 = 96 frames the burst is
// 95/64 s old, just under its 1.5 s life, and frame 97 brings it to 96/64 = 1.5 s and removes it.
// IsEmitting ends with the cycle, IsPlaying only with the last particle.
TEST_F(ParticleSystemTest, BurstAtZeroEmitsOnTheFirstFrameAndPlaysUntilTheLastParticleDies) {
    auto& ps = Make(R"("bursts": [{"time": 0, "count": 30}], "duration": 1, "startLifetime": 1.5)");
    EXPECT_TRUE(ps.IsPlaying()) << "plays on awake";
    EXPECT_EQ(Count(ps), 0u);
    world.StepFrames(1, kFrame);
    EXPECT_EQ(Count(ps), 30u);
    world.StepFrames(63, kFrame);  // one second: the cycle is over
    EXPECT_FALSE(ps.IsEmitting());
    EXPECT_TRUE(ps.IsPlaying()) << "particles are still alive";
    EXPECT_EQ(Count(ps), 30u) << "a burst fires once per cycle";
    world.StepFrames(32, kFrame);
    EXPECT_EQ(Count(ps), 30u) << "born in the first frame: 95/64 s old";
    world.StepFrames(1, kFrame);  // 1.5 s old
    EXPECT_EQ(Count(ps), 0u);
    EXPECT_FALSE(ps.IsPlaying());
}

TEST_F(ParticleSystemTest, BurstsFireWhenTheCycleReachesTheirTime) {
    auto& ps = Make(R"("bursts": [{"time": 0.25, "count": 2}, {"time": 0.5, "count": 3}], "duration": 0.5,
                       "startLifetime": 5)");
    world.StepFrames(16, kFrame);  // 0.25 s: [0.234, 0.25) does not hold 0.25
    EXPECT_EQ(Count(ps), 0u);
    world.StepFrames(1, kFrame);
    EXPECT_EQ(Count(ps), 2u);
    world.StepFrames(15, kFrame);  // the cycle ends at 0.5 s with its last burst
    EXPECT_EQ(Count(ps), 5u);
    EXPECT_FALSE(ps.IsEmitting());
}

// A cycle is 32 frames, so bursts come in frames 1, 33 and 65. Frame 64 ends the second cycle
// exactly, and the third burst waits for the next frame.
TEST_F(ParticleSystemTest, LoopingCyclesRepeatTheirBursts) {
    auto& ps = Make(R"("bursts": [{"time": 0, "count": 1}], "duration": 0.5, "loop": true, "startLifetime": 10)");
    world.StepFrames(64, kFrame);
    EXPECT_EQ(Count(ps), 2u);
    world.StepFrames(1, kFrame);
    EXPECT_EQ(Count(ps), 3u);
    EXPECT_TRUE(ps.IsEmitting());
}

// 16 a second is one particle every four frames: 8 after 32 frames. The next 64 frames run past
// the end of the cycle at frame 64, so the count stops at 16.
TEST_F(ParticleSystemTest, RateOverTimeEmitsSteadily) {
    auto& ps = Make(R"("rateOverTime": 16, "duration": 1, "startLifetime": 10)");
    world.StepFrames(32, kFrame);
    EXPECT_EQ(Count(ps), 8u);
    world.StepFrames(64, kFrame);
    EXPECT_EQ(Count(ps), 16u) << "emission ends with the cycle";
}

TEST_F(ParticleSystemTest, StopEndsEmissionAndLiveParticlesPlayOut) {
    auto& ps = Make(R"("bursts": [{"time": 0, "count": 4}, {"time": 0.5, "count": 4}], "startLifetime": 0.5)");
    world.StepFrames(2, kFrame);
    ps.Stop();
    EXPECT_TRUE(ps.IsPlaying());
    // 42 frames in all, past 0.5 s. The first burst has outlived its 32 frames by then, while a
    // second one from frame 33 would still be alive, so zero proves that it was cancelled.
    world.StepFrames(40, kFrame);
    EXPECT_EQ(Count(ps), 0u) << "the later burst never fired";
    EXPECT_FALSE(ps.IsPlaying());
    ps.Play();
    world.StepFrames(1, kFrame);
    EXPECT_EQ(Count(ps), 4u) << "Play starts a new cycle";
}

// Without playOnAwake nothing is emitted before the bursts are replaced. The 60 frames pass both
// authored times, so a count of exactly 12 shows that neither old burst remains.
TEST_F(ParticleSystemTest, SetBurstsReplacesTheAuthoredOnes) {
    auto& ps = Make(R"("playOnAwake": false, "bursts": [{"time": 0, "count": 5}, {"time": 0.1, "count": 5}])");
    EXPECT_FALSE(ps.IsPlaying());
    ps.SetBursts({{0, 12}});
    ps.Play();
    world.StepFrames(60, kFrame);
    EXPECT_EQ(Count(ps), 12u);
}

TEST_F(ParticleSystemTest, ParticlesMoveInGameTimeFromTheEmitter) {
    auto& ps = Make(R"("bursts": [{"time": 0, "count": 1}], "startLifetime": 10, "startSpeed": 2,
                       "direction": 0, "spread": 0)");
    // The emitter is placed before the first frame because the burst takes its position and
    // rotation when it fires.
    world.Find("Fx")->GetTransform().SetPosition({1, 1, 0});
    world.Find("Fx")->GetTransform().SetLocalEulerAngles({0, 0, 90});  // the emitter turns its particles
    world.StepFrames(1, kFrame);
    ASSERT_EQ(Count(ps), 1u);
    EXPECT_NEAR(ps.Particles()[0].position.x, 1, 1e-5f);
    EXPECT_NEAR(ps.Particles()[0].position.y, 1, 1e-5f);
    // Direction 0 turned by 90 degrees points up, so one second at speed 2 takes y from 1 to 3 and
    // leaves x alone.
    world.StepFrames(64, kFrame);
    EXPECT_NEAR(ps.Particles()[0].position.x, 1, 1e-4f);
    EXPECT_NEAR(ps.Particles()[0].position.y, 3, 1e-4f);
    Time::SetTimeScale(0);
    world.StepFrames(30, kFrame);
    EXPECT_NEAR(ps.Particles()[0].position.y, 3, 1e-4f) << "a paused game stands still";
    // The time scale is set through Time and not through this world, so it is put back. The checks
    // made while paused are EXPECTs, which do not leave the test early.
    Time::SetTimeScale(1);
}

TEST_F(ParticleSystemTest, GravityAndDragBendTheFlight) {
    auto& ps = Make(R"("bursts": [{"time": 0, "count": 1}], "startLifetime": 10, "startSpeed": 3,
                       "direction": 90, "spread": 0, "gravity": [0, -10], "drag": 0.5)");
    world.StepFrames(1, kFrame);
    world.StepFrames(128, kFrame);
    // Taken after the stepping, since a reference into the particle list may not outlive a frame
    // that changes the list.
    const Particle& p = ps.Particles()[0];
    EXPECT_LT(p.position.y, 0) << "fell back below the emitter";
    EXPECT_LT(p.velocity.y, 0);
    // Drag balances gravity at 10 / 0.5 = 20 m/s, the speed that the fall can approach but not
    // pass.
    EXPECT_GT(p.velocity.y, -10 / 0.5f) << "drag keeps the fall under its end speed";
}

// The colour keys are authored last key first, so the halfway alpha below also depends on their
// being sorted by time.
TEST_F(ParticleSystemTest, StartRangesAndChangesOverLife) {
    auto& ps = Make(R"("bursts": [{"time": 0, "count": 50}], "startLifetime": 1, "startSize": [0.2, 0.4],
                       "startColor": ["#ff0000", "#ffff00"], "startSpeed": [1, 3], "radius": 0.5,
                       "colorOverLife": [{"time": 1, "color": [1, 1, 1, 0]}, {"time": 0, "color": [1, 1, 1, 1]}],
                       "sizeOverLife": {"keys": [[0, 1, -1, -1], [1, 0, -1, -1]]})");
    world.StepFrames(1, kFrame);
    ASSERT_EQ(Count(ps), 50u);
    // Both start outside the range [0.2, 0.4], so the first particle replaces them.
    float minSize = 1, maxSize = 0;
    for (const Particle& p : ps.Particles()) {
        EXPECT_GE(p.startSize, 0.2f);
        EXPECT_LE(p.startSize, 0.4f);
        minSize = std::min(minSize, p.startSize);
        maxSize = std::max(maxSize, p.startSize);
        // Red and yellow differ only in green, so a mix of the two keeps red at 1 and blue at 0.
        EXPECT_FLOAT_EQ(p.color.r, 1);
        EXPECT_GE(p.color.g, 0);
        EXPECT_LE(p.color.g, 1);
        EXPECT_FLOAT_EQ(p.color.b, 0);
        EXPECT_LE(p.position.Length(), 0.5f + 1e-5f);
        float speed = p.velocity.Length();
        EXPECT_GE(speed, 1 - 1e-4f);
        EXPECT_LE(speed, 3 + 1e-4f);
    }
    EXPECT_GT(maxSize - minSize, 0.1f) << "sizes are spread over the range";
    // 32 frames are 0.5 s of a 1 s life: alpha falls from 1 to 0.5, and the size line of slope -1
    // gives half the start size.
    world.StepFrames(32, kFrame);  // half of each life
    for (const Particle& p : ps.Particles()) {
        EXPECT_NEAR(p.color.a, 0.5f, 1e-4f);
        EXPECT_NEAR(p.size, p.startSize * 0.5f, 1e-4f);
    }
}

TEST_F(ParticleSystemTest, MaxParticlesCapsEmission) {
    auto& ps = Make(R"("bursts": [{"time": 0, "count": 500}], "maxParticles": 64)");
    world.StepFrames(1, kFrame);
    EXPECT_EQ(Count(ps), 64u);
}

// The old particles would live for 5 s, so 6 instead of 12 shows that deactivation removed them
// and that the burst fired anew.
TEST_F(ParticleSystemTest, DeactivationClearsAndReactivationPlaysAgain) {
    auto& ps = Make(R"("bursts": [{"time": 0, "count": 6}], "startLifetime": 5)");
    world.StepFrames(1, kFrame);
    world.Find("Fx")->SetActive(false);
    EXPECT_FALSE(ps.IsPlaying());
    world.Find("Fx")->SetActive(true);
    world.StepFrames(1, kFrame);
    EXPECT_EQ(Count(ps), 6u);
}

// Uses its own world and capture, since Make expects a load without errors. One component has
// three bad fields, so this also checks that an error in one does not stop the others from being
// read.
TEST_F(ParticleSystemTest, BrokenFieldsAreNamed) {
    World w;
    LogCapture errors;
    SceneLoader::LoadSceneJson(w, Json::parse(R"({"objects": [{"name": "Fx", "components": [{"type": "ParticleSystem",
        "startSpeed": "fast", "startColor": [["#ff0000"], 2], "bursts": [{"time": 0, "cuont": 3}]}]}]})"),
                               "fx.json");
    auto lines = errors.Errors();
    // Looks for a part of any line, so the order of the errors does not matter.
    auto has = [&lines](const std::string& text) {
        for (auto& l : lines)
            if (l.find(text) != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(has("fx.json: Fx ParticleSystem.startSpeed: expected a number or [min, max]"));
    EXPECT_TRUE(has("ParticleSystem.startColor"));
    EXPECT_TRUE(has("unknown field \"cuont\""));
    EXPECT_NE(w.Find("Fx")->GetComponent<ParticleSystem>(), nullptr);
}

}  // namespace
