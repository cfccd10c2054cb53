// Timed calls (anchored repeats, cancelling, no spin, the boundary) and events (order, snapshot,
// owners skipped and pruned, connections, the boundary).
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

using namespace eng;

namespace {
// Checks timed calls, events, component lifecycle and transforms in small worlds. The timed call
// tests schedule lambdas on a Probe, step the world and look at counters or frame numbers. The
// event tests add listeners, some with a component as owner, and raise the event by hand. Where a
// callback throws, a LogCapture set up beforehand collects the message.
struct Probe : Component {};

TEST(TimedCalls, RepeatingIsAnchoredToItsFirstDueTime) {
    World w;
    Probe& p = w.CreateObject("p").AddComponent<Probe>();
    std::vector<int64_t> frames;
    p.ScheduleRepeating("Reloading", [&] { frames.push_back(Time::FrameCount()); }, 1.0f, 0.25f);
    // Frame 120 is at 2.0 s and the next call would be due at 2.25 s, frame 135, so one frame past
    // 120 adds nothing.
    w.StepFrames(121);
    // Due at 1.0, 1.25, 1.5, ... : frames 60, 75, 90, ... whatever the frame grid.
    EXPECT_EQ(frames, (std::vector<int64_t>{60, 75, 90, 105, 120}));
}

TEST(TimedCalls, RepeatingOffTheFrameGridKeepsItsRate) {
    World w;
    Probe& p = w.CreateObject("p").AddComponent<Probe>();
    std::vector<int64_t> frames;
    // The period is 1.5 frames. Due times 0.025, 0.05 and 0.075 fall at frames 1.5, 3 and 4.5, so
    // the calls run in frames 2, 3 and 5. Counting each period from the frame that ran the last
    // call would give 2, 4, 6 and only thirty calls.
    p.ScheduleRepeating("Reloading", [&] { frames.push_back(Time::FrameCount()); }, 0.025f, 0.025f);
    w.StepFrames(60);
    // Due at 0.025, 0.05, 0.075, ...: forty in a second, not one every other frame.
    EXPECT_EQ(frames.size(), 40u);
    // Stops the test before begin() + 6 could reach past the end.
    ASSERT_GE(frames.size(), 6u);
    EXPECT_EQ(std::vector<int64_t>(frames.begin(), frames.begin() + 6), (std::vector<int64_t>{2, 3, 5, 6, 8, 9}));
}

TEST(TimedCalls, WhateverACallThrowsIsLoggedAndItsScheduleGoesOn) {
    World w;
    Probe& p = w.CreateObject("p").AddComponent<Probe>();
    LogCapture capture;
    int n = 0;
    // The calls at 0.1 s and 0.2 s throw and the one at 0.3 s returns normally, so n reaches 3
    // only if a failed call keeps its place in the schedule.
    p.ScheduleRepeating("tick", [&] {
        if (++n == 1) throw 3;
        if (n == 2) throw std::runtime_error("bad tick");
    }, 0.1f, 0.1f);
    // Ends halfway between two due times, so rounding in the summed frame times cannot change the
    // count.
    w.StepGameSeconds(0.35);
    EXPECT_EQ(n, 3);
    EXPECT_EQ(capture.Errors(), (std::vector<std::string>{
                                    "Timed call 'tick' of Probe on 'p' failed: an exception that is not a std::exception",
                                    "Timed call 'tick' of Probe on 'p' failed: bad tick"}));
}

TEST(TimedCalls, SeveralDueInOneFrameRunInDueOrder) {
    World w;
    Probe& p = w.CreateObject("p").AddComponent<Probe>();
    std::vector<int> order;
    p.ScheduleRepeating("fast", [&] { order.push_back(1); }, 0.01f, 0.01f);
    p.Schedule("late", [&] { order.push_back(2); }, 0.015f);
    // The step covers 0.0167 s: the calls due at 0.01 and 0.015 run, while the repeat due at 0.02
    // has to wait.
    w.Step(1 / 60.f);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

TEST(TimedCalls, CancelByNameAllAndByDeactivation) {
    World w;
    GameObject& o = w.CreateObject("p");
    Probe& p = o.AddComponent<Probe>();
    int a = 0, b = 0;
    p.ScheduleRepeating("a", [&] { ++a; }, 0.1f, 0.1f);
    p.ScheduleRepeating("b", [&] { ++b; }, 0.1f, 0.1f);
    w.StepGameSeconds(0.35);
    p.CancelScheduled("a");
    // Time goes from 0.35 to 0.55 s: b runs at 0.4 and 0.5 and reaches 5, while a stays at its 3.
    w.StepGameSeconds(0.2);
    EXPECT_EQ(a, 3);
    EXPECT_EQ(b, 5);
    o.SetActive(false);
    w.StepGameSeconds(1);
    EXPECT_EQ(b, 5);
    // Deactivation drops the schedule rather than pausing it.
    EXPECT_FALSE(p.IsScheduled("b"));
}

TEST(TimedCalls, PeriodZeroRunsOnceAndNeverSpins) {
    World w;
    Probe& p = w.CreateObject("p").AddComponent<Probe>();
    int n = 0;
    // With a period of 0 the next due time would equal the last one, and a loop that runs
    // everything due would never leave the frame.
    p.ScheduleRepeating("x", [&] { ++n; }, 0.1f, 0.0f);
    w.StepGameSeconds(1);
    EXPECT_EQ(n, 1);
}

TEST(TimedCalls, StandStillAtTimeScaleZero) {
    World w;
    Probe& p = w.CreateObject("p").AddComponent<Probe>();
    int n = 0;
    p.Schedule("x", [&] { ++n; }, 0.1f);
    w.GetClock().timeScale = 0;
    w.StepFrames(100);
    EXPECT_EQ(n, 0);
    w.GetClock().timeScale = 1;
    // 0.1 s is six frames; the seventh leaves room for rounding.
    w.StepFrames(7);
    EXPECT_EQ(n, 1);
}

TEST(Events, AuthoredFirstThenInOrderOverASnapshot) {
    Event<int> e;
    std::vector<std::string> calls;
    // The first listener needs this id, but it is known only after the later AddListener. That is
    // why it is declared here and captured by reference.
    ListenerId second = 0;
    e.AddListener([&](int) {
        calls.push_back("first");
        e.RemoveListener(second);  // still called by this raise
        e.AddListener([&](int) { calls.push_back("added"); });
    });
    second = e.AddListener([&](int) { calls.push_back("second"); });
    e.AddAuthored([&](int) { calls.push_back("authored"); });
    e.Invoke(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"authored", "first", "second"}));
    calls.clear();
    // The first listener adds another "added" during this raise too. Just one shows up, because
    // the new one is not in the snapshot of this raise.
    e.Invoke(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"authored", "first", "added"}));
}

TEST(Events, DestroyedOwnerIsSkippedAndRemoveAllKeepsAuthored) {
    World w;
    GameObject& o = w.CreateObject("o");
    Probe& p = o.AddComponent<Probe>();
    Event<> e;
    int owned = 0, authored = 0, plain = 0;
    e.AddListener([&] { ++owned; }, &p);
    e.AddAuthored([&] { ++authored; });
    e.AddListener([&] { ++plain; });
    w.Destroy(o);
    // The owner was destroyed but no frame has passed since, so the skip cannot depend on the
    // freeing at the end of a frame.
    e.Invoke();
    EXPECT_EQ(owned, 0);
    e.RemoveAllListeners();
    e.Invoke();
    // Authored listeners survive RemoveAllListeners and count both raises; plain counts only the
    // first.
    EXPECT_EQ(authored, 2);
    EXPECT_EQ(plain, 1);
}

TEST(Events, ConnectionsRemoveTheirListenerAndOutliveTheEvent) {
    std::vector<int> calls;
    // Declared outside the block so that it outlives the event.
    Connection kept;
    {
        Event<int> e;
        Connection first = e.AddListener([&](int v) { calls.push_back(v); });
        kept = e.AddListener([&](int v) { calls.push_back(10 * v); });
        {
            ScopedConnection scoped = e.AddListener([&](int v) { calls.push_back(100 * v); });
            // All three listeners are connected and log 1, 10 and 100. At the closing brace the
            // scoped one removes itself, and after first is disconnected the next raise logs only
            // 20.
            e.Invoke(1);
        }
        first.Disconnect();
        first.Disconnect();  // twice is harmless
        e.Invoke(2);
        e.RemoveListener(kept);  // a connection is also its ListenerId
        e.Invoke(3);
        EXPECT_EQ(e.ListenerCount(), 0u);
    }
    kept.Disconnect();  // the event is gone
    EXPECT_EQ(calls, (std::vector<int>{1, 10, 100, 20}));
}

TEST(Events, DestroyedOwnersArePrunedAfterARaiseAndWhileAdding) {
    World w;
    Event<> raised, quiet;
    int calls = 0;
    for (int i = 0; i < 100; ++i) {
        GameObject& o = w.CreateObject("short-lived");
        Probe& p = o.AddComponent<Probe>();
        raised.AddListener([&] { ++calls; }, &p);
        quiet.AddListener([&] { ++calls; }, &p);
        // The owner goes before any raise, so none of these listeners may ever count; the single
        // call below comes from the listener without an owner.
        w.Destroy(o);
    }
    raised.AddListener([&] { ++calls; });
    raised.Invoke();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(raised.ListenerCount(), 1u);
    // Never raised: adding prunes the entries of destroyed owners as the list grows.
    EXPECT_LT(quiet.ListenerCount(), 100u);
    // The last entry was added while its owner still lived, and no later add or raise came to
    // prune it.
    EXPECT_GE(quiet.ListenerCount(), 1u);
}

TEST(Events, WhateverAListenerThrowsIsLoggedNamingItsOwnerAndTheRaiseGoesOn) {
    World w;
    Probe& p = w.CreateObject("hud").AddComponent<Probe>();
    Event<> e;
    int later = 0;
    e.AddListener([] { throw 1; }, &p);
    // No owner is given, so the message says "a listener" in place of a component and object name.
    e.AddListener([] { throw std::runtime_error("no label"); });
    e.AddListener([&] { ++later; });
    LogCapture capture;
    e.Invoke();
    EXPECT_EQ(later, 1);
    EXPECT_EQ(capture.Errors(),
              (std::vector<std::string>{"Listener of Probe on 'hud' failed: an exception that is not a std::exception",
                                        "Listener of a listener failed: no label"}));
}

struct Lifecycle : Component {
    std::vector<std::string>* log;
    void OnCreate() override { log->push_back("create"); }
    void OnEnable() override { log->push_back("enable"); }
    void OnStart() override { log->push_back("start"); }
    void OnUpdate() override { log->push_back("update"); }
    void OnDisable() override { log->push_back("disable"); }
    void OnDestroy() override { log->push_back("destroy"); }
};

TEST(Lifecycle, OrderActivationAndEndOfFrameFreeing) {
    World w;
    std::vector<std::string> log;
    GameObject& o = w.CreateObject("o");
    // Switched off before the component is added, so that no hook writes through log until it has
    // been set.
    o.SetActive(false);
    auto& c = o.AddComponent<Lifecycle>();
    c.log = &log;
    EXPECT_TRUE(log.empty());  // created at first activation
    o.SetActive(true);
    EXPECT_EQ(log, (std::vector<std::string>{"create", "enable"}));  // start waits for the frame
    w.StepFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"create", "enable", "start", "update"}));
    log.clear();
    Ref<Lifecycle> ref(&c);
    w.Destroy(o);
    EXPECT_FALSE(ref);
    EXPECT_EQ(log, (std::vector<std::string>{"disable", "destroy"}));
    // Taken after Destroy and still counting o: references turn empty and the hooks run at once,
    // but the object itself is freed in the next step.
    size_t before = w.ObjectCount();
    w.StepFrames(1);
    EXPECT_EQ(w.ObjectCount(), before - 1);
}

TEST(Transforms, EulerReadBackInRangeAndParentComposition) {
    World w;
    GameObject& parent = w.CreateObject("parent");
    GameObject& child = w.CreateObject("child", &parent);
    parent.GetTransform().SetLocalEulerAngles({0, 0, -90});
    // Angles read back from 0 up to 360, so -90 comes out as 270.
    EXPECT_NEAR(parent.GetTransform().EulerAngles().z, 270, 1e-3);
    child.GetTransform().SetLocalPosition({1, 0, 0});
    child.GetTransform().SetLocalEulerAngles({0, 0, 45});
    // The parent's turn by -90 degrees takes the child's local (1, 0) to (0, -1).
    Vec3 p = child.GetTransform().Position();
    EXPECT_NEAR(p.x, 0, 1e-5);
    EXPECT_NEAR(p.y, -1, 1e-5);
    // 270 from the parent plus its own 45.
    EXPECT_NEAR(child.GetTransform().EulerAngles().z, 315, 1e-3);
    child.GetTransform().Translate({1, 0, 0});  // own frame: along its rotated x axis
    EXPECT_NEAR(child.GetTransform().Position().x, std::sqrt(0.5f), 1e-4);
    EXPECT_EQ(w.Find("parent/child"), &child);
    // The parent's turn is gone, so the local angle has to change from 45 to 315 to keep the world
    // angle.
    child.GetTransform().SetParent(nullptr);
    EXPECT_NEAR(child.GetTransform().EulerAngles().z, 315, 1e-3);
}

}  // namespace
