// The two clocks under pause and double speed: a wait, a timed call, a tween, an animator and a
// particle system on game time follow the time scale; the same on real time ignore it. Also the
// 0.1 s cap on the real delta, and a tween's steps.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/Log.h"
#include "engine/core/Tween.h"
#include "engine/core/World.h"

using namespace eng;

namespace {

// Runs waits, scheduled calls, tweens, an animator and particles for a known number of frames and
// compares where each one stands. Probe is the component that owns the routines and notes the
// frame number at which each finished; an empty optional means it has not happened yet. The Clocks
// cases vary the time scale and the named clock, and the tests after them cover authored clock
// names, the cap on long frames and the exact steps of a tween.
struct Probe : Component {
    std::optional<int64_t> waited;
    std::optional<int64_t> called;
    float tweened = -1;
};

// Runs as a coroutine on the Probe it writes to: it is suspended for the wait and stores the frame
// number on resuming. The pointer is kept across the suspension, so the Probe must outlive the
// routine.
Routine WaitThenNote(Probe* p, float seconds, ClockKind clock) {
    co_await WaitForSeconds{seconds, clock};
    p->waited = Time::FrameCount();
}

// rate is the expected result and not an input: a paused game clock has rate 0, while the real
// clock has rate 1 at any scale.
struct Case {
    const char* name;
    float scale;
    ClockKind clock;
    float rate;                // seconds of its clock per real second
    std::optional<int> frame;  // the frame a 0.75 s wait ends, at 60 frames a second
};

class Clocks : public ::testing::TestWithParam<Case> {};

TEST_P(Clocks, EveryTimedThingFollowsTheClockItNames) {
    const Case& c = GetParam();
    World world;
    InstallAnimation(world);
    GameObject& o = world.CreateObject("o");
    Probe& probe = o.AddComponent<Probe>();
    Animator& animator = o.AddComponent<Animator>();
    auto clip = std::make_shared<AnimationClip>();
    clip->name = "long";
    // Ten seconds is longer than the two that can pass here, so the state time does not reach the
    // clip's end. The particle duration below is set to 10 for the same reason.
    clip->length = 10;
    animator.SetClock(c.clock);
    animator.AddState(clip);
    animator.Play("long");
    ParticleSystem& particles = o.AddComponent<ParticleSystem>();
    particles.SetClock(c.clock);
    particles.Settings().duration = 10;
    particles.Play();

    Time::SetTimeScale(c.scale);
    probe.StartRoutine(WaitThenNote(&probe, 0.75f, c.clock));
    probe.Schedule("note", [&] { probe.called = Time::FrameCount(); }, 0.75f, c.clock);
    // The value is elapsed time over 3 s: after one real second, about 0.667 at double speed. When
    // paused it must be 0 and not the initial -1, which shows that updates still arrive while time
    // stands still.
    probe.StartRoutine(RunTween({.duration = 3, .clock = c.clock, .onUpdate = [&](float v) { probe.tweened = v; }}));

    world.StepFrames(60);
    const float passed = c.rate;  // one real second
    // When paused both sides are empty optionals, which compare equal: the wait must not have
    // ended.
    EXPECT_EQ(probe.waited, c.frame);
    EXPECT_EQ(probe.called, c.frame);
    EXPECT_NEAR(probe.tweened, passed / 3, 1e-4);
    EXPECT_NEAR(animator.StateTime(), passed, 1e-4);
    EXPECT_NEAR(particles.EmissionTime(), passed, 1e-4);
}

// 0.75 s is 45 frames at 60 a second. At double game speed it takes 22.5 frames, so it ends on the
// 23rd, the first frame at or past the time.
INSTANTIATE_TEST_SUITE_P(PauseNormalDouble, Clocks,
                         ::testing::Values(Case{"GamePaused", 0, ClockKind::Game, 0, std::nullopt},
                                           Case{"GameNormal", 1, ClockKind::Game, 1, 45},
                                           Case{"GameDouble", 2, ClockKind::Game, 2, 23},
                                           Case{"RealPaused", 0, ClockKind::Real, 1, 45},
                                           Case{"RealDouble", 2, ClockKind::Real, 1, 45}),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST(Clocks, AuthoredClockNamesAreReadAndUnknownOnesRefused) {
    World world;
    LogCapture capture;
    ASSERT_TRUE(SceneLoader::LoadSceneJson(world, Json::parse(R"({"objects": [{"name": "Panel", "components": [
        {"type": "Animator", "clock": "Real"}, {"type": "ParticleSystem", "clock": "Real"}]}]})"),
                                           "panel.json"));
    EXPECT_EQ(world.Find("Panel")->GetComponent<Animator>()->Clock(), ClockKind::Real);
    EXPECT_EQ(world.Find("Panel")->GetComponent<ParticleSystem>()->Clock(), ClockKind::Real);
    // Checked before the second load, because the same capture goes on collecting.
    EXPECT_TRUE(capture.Errors().empty());
    // Clock names are case-sensitive: "real" is refused where "Real" was accepted.
    SceneLoader::LoadSceneJson(
        world, Json::parse(R"({"objects": [{"name": "Bad", "components": [{"type": "Animator", "clock": "real"}]}]})"),
        "bad.json");
    ASSERT_FALSE(capture.Errors().empty());
    EXPECT_NE(capture.Errors()[0].find("unknown value \"real\""), std::string::npos) << capture.Errors()[0];
}

TEST(Clocks, RealDeltaIsCappedAtOneTenthOfASecond) {
    World world;
    Probe& probe = world.CreateObject("o").AddComponent<Probe>();
    // 0.35 s lies midway between three capped frames (0.3) and four (0.4), so rounding cannot move
    // the result to another frame.
    probe.StartRoutine(WaitThenNote(&probe, 0.35f, ClockKind::Real));
    Time::SetTimeScale(2);
    world.Step(5.0f);  // a long stall: a debugger, a slow disk
    EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 0.1f);
    // The cap comes before the scale: 5 s is cut to 0.1 s and then doubled to 0.2 s of game time.
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.2f);
    EXPECT_NEAR(Time::GameTime(), 0.2, 1e-6);
    world.StepFrames(2, 1.0f);
    EXPECT_FALSE(probe.waited) << "0.3 s of real time after three long frames";
    world.Step(1.0f);
    EXPECT_EQ(probe.waited, 4);
}

// 0.05 s is three frames of 1/60 s. Sampling after the step gives 1/3, 2/3 and 1; sampling before
// it gives 0, 1/3 and 2/3, so that form completes without ever reporting 1.
TEST(Tweens, StepOncePerFrameThenCompleteTheFrameAfter) {
    // (sampled before each step?, values seen, frame of completion) for 0.05 s at 1/60 s frames.
    struct Row {
        bool before;
        std::vector<float> values;
    };
    for (const Row& row : {Row{false, {1.0f / 3, 2.0f / 3, 1}}, Row{true, {0, 1.0f / 3, 2.0f / 3}}}) {
        SCOPED_TRACE(row.before ? "sampled before" : "sampled after");
        World world;
        world.StepFrames(1);  // a frame of 1/60 s behind: the first step, at once, adds it
        Probe& probe = world.CreateObject("o").AddComponent<Probe>();
        std::vector<float> seen;
        std::optional<int64_t> completed;
        probe.StartRoutine(RunTween({.duration = 0.05f,
                                     .sampleBeforeStep = row.before,
                                     .onUpdate = [&](float v) { seen.push_back(v); },
                                     .onComplete = [&] { completed = Time::FrameCount(); }}));
        // Runs past the completion in frame 4, so an update after the end would make seen too
        // long.
        world.StepFrames(5);
        ASSERT_EQ(seen.size(), row.values.size());
        for (size_t i = 0; i < seen.size(); ++i) EXPECT_NEAR(seen[i], row.values[i], 1e-5) << i;
        EXPECT_EQ(completed, 4) << "started in frame 1, three steps, then the end";
    }
}

TEST(Tweens, NoDurationCompletesAtOnceAndStoppingTheOwnerEndsIt) {
    World world;
    GameObject& o = world.CreateObject("o");
    Probe& probe = o.AddComponent<Probe>();
    int updates = 0, completions = 0;
    // With no duration given, the tween completes inside StartRoutine, before any frame is
    // stepped, and sends no update.
    probe.StartRoutine(RunTween({.onUpdate = [&](float) { ++updates; }, .onComplete = [&] { ++completions; }}));
    EXPECT_EQ(updates, 0);
    EXPECT_EQ(completions, 1);

    probe.StartRoutine(RunTween({.duration = 1, .onUpdate = [&](float) { ++updates; }, .onComplete = [&] { ++completions; }}));
    world.StepFrames(5);
    o.SetActive(false);
    // 120 frames are two seconds, enough to finish the 1 s tween if it were still running.
    world.StepFrames(120);
    // One update at the start and one in each of the five frames; none after the object was made
    // inactive.
    EXPECT_EQ(updates, 6);
    EXPECT_EQ(completions, 1);
}

}  // namespace
