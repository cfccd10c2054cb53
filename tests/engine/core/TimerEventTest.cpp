// Timed calls (anchored repeats, cancelling, no spin) and events (order, snapshot, owners).
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/World.h"

using namespace eng;

namespace {
struct Probe : Component {};

TEST(TimedCalls, RepeatingIsAnchoredToItsFirstDueTime) {
    World w;
    Probe& p = w.CreateObject("p").AddComponent<Probe>();
    std::vector<int64_t> frames;
    p.ScheduleRepeating("Reloading", [&] { frames.push_back(Time::FrameCount()); }, 1.0f, 0.25f);
    w.StepFrames(121);
    // Due at 1.0, 1.25, 1.5, ... : frames 60, 75, 90, ... whatever the frame grid.
    EXPECT_EQ(frames, (std::vector<int64_t>{60, 75, 90, 105, 120}));
}

TEST(TimedCalls, SeveralDueInOneFrameRunInDueOrder) {
    World w;
    Probe& p = w.CreateObject("p").AddComponent<Probe>();
    std::vector<int> order;
    p.ScheduleRepeating("fast", [&] { order.push_back(1); }, 0.01f, 0.01f);
    p.Schedule("late", [&] { order.push_back(2); }, 0.015f);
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
    w.StepGameSeconds(0.2);
    EXPECT_EQ(a, 3);
    EXPECT_EQ(b, 5);
    o.SetActive(false);
    w.StepGameSeconds(1);
    EXPECT_EQ(b, 5);
    EXPECT_FALSE(p.IsScheduled("b"));
}

TEST(TimedCalls, PeriodZeroRunsOnceAndNeverSpins) {
    World w;
    Probe& p = w.CreateObject("p").AddComponent<Probe>();
    int n = 0;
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
    w.StepFrames(7);
    EXPECT_EQ(n, 1);
}

TEST(Events, AuthoredFirstThenInOrderOverASnapshot) {
    Event<int> e;
    std::vector<std::string> calls;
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
    e.Invoke();
    EXPECT_EQ(owned, 0);
    e.RemoveAllListeners();
    e.Invoke();
    EXPECT_EQ(authored, 2);
    EXPECT_EQ(plain, 1);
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
    size_t before = w.ObjectCount();
    w.StepFrames(1);
    EXPECT_EQ(w.ObjectCount(), before - 1);
}

TEST(Transforms, EulerReadBackInRangeAndParentComposition) {
    World w;
    GameObject& parent = w.CreateObject("parent");
    GameObject& child = w.CreateObject("child", &parent);
    parent.GetTransform().SetLocalEulerAngles({0, 0, -90});
    EXPECT_NEAR(parent.GetTransform().EulerAngles().z, 270, 1e-3);
    child.GetTransform().SetLocalPosition({1, 0, 0});
    child.GetTransform().SetLocalEulerAngles({0, 0, 45});
    Vec3 p = child.GetTransform().Position();
    EXPECT_NEAR(p.x, 0, 1e-5);
    EXPECT_NEAR(p.y, -1, 1e-5);
    EXPECT_NEAR(child.GetTransform().EulerAngles().z, 315, 1e-3);
    child.GetTransform().Translate({1, 0, 0});  // own frame: along its rotated x axis
    EXPECT_NEAR(child.GetTransform().Position().x, std::sqrt(0.5f), 1e-4);
    EXPECT_EQ(w.Find("parent/child"), &child);
    child.GetTransform().SetParent(nullptr);
    EXPECT_NEAR(child.GetTransform().EulerAngles().z, 315, 1e-3);
}

}  // namespace
