// Routine semantics the game relies on: run to the first wait, wait 0 = next frame, end of
// frame, waiting on another routine, stopping, deactivation, exceptions at the boundary.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"

using namespace eng;

namespace {

// Starts small coroutines on a component of a fresh world and checks in which frame each part of
// them runs. The coroutines write to the shared g_log, mostly through At(), which adds the frame
// number, so a test compares one list of strings to check both order and timing. Tests on the
// fixture use its probe and move time on with Step or StepFrames. The stop test builds a world per
// case instead and clears g_log itself.
struct Probe : Component {
    std::vector<std::string>* log = nullptr;
};

std::vector<std::string> g_log;

// The frame count is 0 until the first step, so "begin@0" means the code ran inside StartRoutine,
// before any frame.
std::string At(const char* what) { return std::string(what) + "@" + std::to_string(Time::FrameCount()); }

Routine Waits(float seconds) {
    g_log.push_back(At("begin"));
    co_await WaitForSeconds{seconds};
    g_log.push_back(At("end"));
}

Routine EndOfFrames(int count) {
    for (int i = 0; i < count; ++i) {
        co_await EndOfFrame{};
        g_log.push_back(At("eof"));
    }
}

Routine Child() {
    g_log.push_back(At("child"));
    co_await NextFrame{};
    g_log.push_back(At("child-done"));
}

Routine Parent() {
    g_log.push_back(At("parent"));
    co_await Child();
    g_log.push_back(At("parent-after"));
}

Routine Throws() {
    co_await NextFrame{};
    throw std::runtime_error("boom");
}

// The try block spans the wait: the child throws a frame after it was started, and the exception
// comes out of the co_await here.
Routine CatchesChild() {
    try {
        co_await Throws();
    } catch (const std::exception& e) {
        g_log.push_back(std::string("caught ") + e.what());
    }
}

Routine Forever() {
    for (;;) {
        g_log.push_back(At("tick"));
        co_await NextFrame{};
    }
}

// Its ticks come from the child it awaits.
Routine AwaitsForever() { co_await Forever(); }

Routine StopsItself(Component* self, RoutineHandle* handle) {
    // A routine runs to its first wait inside StartRoutine, before the caller has stored the
    // returned handle. Without this wait *handle would still be the default one when it is read
    // below.
    co_await NextFrame{};
    g_log.push_back("a");
    self->StopRoutine(*handle);
    // If the stop had not taken effect by this wait, the routine would be resumed and "never"
    // would reach the log.
    co_await NextFrame{};
    g_log.push_back("never");
}

Routine WaitsFor(RoutineHandle other) {
    co_await WaitFor(other);
    g_log.push_back(At("waited"));
}

class RoutineTest : public ::testing::Test {
protected:
    // g_log outlives each test, and the tests check its size and its entries by index, so it has
    // to start empty.
    void SetUp() override { g_log.clear(); }
    World world;
    // The members initialise in declaration order: obj needs world, and probe needs obj.
    GameObject& obj = world.CreateObject("probe");
    Probe& probe = obj.AddComponent<Probe>();
};

TEST_F(RoutineTest, RunsToFirstWaitAtOnceAndWaitZeroIsNextFrame) {
    probe.StartRoutine(Waits(0));
    EXPECT_EQ(g_log, (std::vector<std::string>{"begin@0"}));
    world.Step(1 / 60.f);
    EXPECT_EQ(g_log.back(), "end@1");
}

TEST_F(RoutineTest, GameSecondsCountFramesAndStandStillAtScaleZero) {
    world.StepFrames(1);
    // Started in frame 1, 1.1 s at 60 frames a second is 66 frames, so the end falls in frame 67.
    // The 65 steps below stop one frame short, with only "begin" logged.
    probe.StartRoutine(Waits(1.1f));
    world.StepFrames(65);
    EXPECT_EQ(g_log.size(), 1u);
    world.StepFrames(1);
    EXPECT_EQ(g_log.back(), "end@67");

    g_log.clear();
    probe.StartRoutine(Waits(0.5f));
    Time::SetTimeScale(0);
    // At scale 0 these frames add no game time. The whole 0.5 s is still ahead afterwards, which
    // is the 30 frames stepped at scale 1.
    world.StepFrames(100);
    EXPECT_EQ(g_log.size(), 1u);
    Time::SetTimeScale(1);
    world.StepFrames(30);
    EXPECT_EQ(g_log.size(), 2u);
}

TEST_F(RoutineTest, EndOfFrameThisFrameThenEachNextFrame) {
    probe.StartRoutine(EndOfFrames(3));
    world.StepFrames(3);
    EXPECT_EQ(g_log, (std::vector<std::string>{"eof@1", "eof@2", "eof@3"}));
}

TEST_F(RoutineTest, ParentResumesInTheFrameTheChildEnds) {
    probe.StartRoutine(Parent());
    EXPECT_EQ(g_log, (std::vector<std::string>{"parent@0", "child@0"}));
    world.StepFrames(1);
    EXPECT_EQ(g_log, (std::vector<std::string>{"parent@0", "child@0", "child-done@1", "parent-after@1"}));
}

TEST_F(RoutineTest, WaitForAnotherRoutineResumesWhenItEnds) {
    RoutineHandle h = probe.StartRoutine(Waits(0.1f));
    probe.StartRoutine(WaitsFor(h));
    world.StepFrames(10);
    ASSERT_EQ(g_log.size(), 3u);
    EXPECT_EQ(g_log[1].substr(0, 4), "end@");
    // Cutting off "end@" leaves the frame number. The test asks for the same frame in both entries
    // without fixing which one it is.
    EXPECT_EQ(g_log[2], "waited@" + g_log[1].substr(4));
}

TEST_F(RoutineTest, ChildExceptionReachesParent) {
    probe.StartRoutine(CatchesChild());
    LogCapture capture;
    world.StepFrames(2);
    EXPECT_EQ(g_log, (std::vector<std::string>{"caught boom"}));
    EXPECT_TRUE(capture.Errors().empty());
}

TEST_F(RoutineTest, UncaughtExceptionIsLoggedAndEndsOnlyThatRoutine) {
    LogCapture capture;
    probe.StartRoutine(Throws());
    probe.StartRoutine(Forever());
    world.StepFrames(3);
    ASSERT_EQ(capture.Errors().size(), 1u);
    EXPECT_NE(capture.Errors()[0].find("boom"), std::string::npos);
    // Forever resumes in the same frame 1 in which Throws fails. A tick in frame 3 shows that the
    // failure did not stop the routines around it.
    EXPECT_EQ(g_log.back(), "tick@3");
}

TEST(RoutineStop, ByHandleStopAllDeactivationAndDestruction) {
    using Stop = void (*)(World&, GameObject&, Probe&, RoutineHandle);
    // The lambdas capture nothing, so each converts to the plain function pointer Stop; what a
    // case needs comes in as arguments.
    const std::pair<const char*, Stop> cases[] = {
        {"handle", [](World&, GameObject&, Probe& p, RoutineHandle h) { p.StopRoutine(h); }},
        {"all", [](World&, GameObject&, Probe& p, RoutineHandle) { p.StopAllRoutines(); }},
        {"deactivate", [](World&, GameObject& o, Probe&, RoutineHandle) { o.SetActive(false); }},
        {"parent deactivated", [](World&, GameObject& o, Probe&, RoutineHandle) {
             // Only the parent is switched off. The object's own active flag stays on, so this
             // case covers a stop that comes down the hierarchy.
             o.GetTransform().Parent()->GetGameObject().SetActive(false);
         }},
        {"destroy", [](World& w, GameObject& o, Probe&, RoutineHandle) { w.Destroy(o); }},
    };
    // A routine that awaits a child stops with the child.
    for (bool withChild : {false, true})
        for (auto& [name, stop] : cases) {
            SCOPED_TRACE(std::string(name) + (withChild ? ", awaiting a child" : ""));
            World w;
            GameObject& parent = w.CreateObject("parent");
            GameObject& o = w.CreateObject("o", &parent);
            Probe& p = o.AddComponent<Probe>();
            g_log.clear();
            RoutineHandle h = p.StartRoutine(withChild ? AwaitsForever() : Forever());
            w.StepFrames(2);
            // One tick at the start and one in each of the two frames. The same size after three
            // more frames means that nothing ran after the stop.
            EXPECT_EQ(g_log.size(), 3u);
            stop(w, o, p, h);
            w.StepFrames(3);
            EXPECT_EQ(g_log.size(), 3u);
            // Silence in the log is not enough: the stopped routine and its awaited child must
            // also be gone from the world's routines.
            EXPECT_EQ(w.Routines().Count(), 0u);
        }
}

TEST_F(RoutineTest, NonStdExceptionIsLoggedNamingTheComponent) {
    LogCapture capture;
    // The closure object is gone at the end of this statement while the coroutine lives on, so the
    // lambda must not capture anything it would use after its wait.
    probe.StartRoutine([]() -> Routine {
        co_await NextFrame{};
        throw 7;
    }());
    world.StepFrames(2);
    EXPECT_EQ(capture.Errors(),
              (std::vector<std::string>{"Routine of Probe on 'probe' failed: an exception that is not a std::exception"}));
}

TEST_F(RoutineTest, StoppingItselfIsSafe) {
    RoutineHandle h;
    h = probe.StartRoutine(StopsItself(&probe, &h));
    world.StepFrames(3);
    EXPECT_EQ(g_log, (std::vector<std::string>{"a"}));
    EXPECT_EQ(world.Routines().Count(), 0u);
}

}  // namespace
