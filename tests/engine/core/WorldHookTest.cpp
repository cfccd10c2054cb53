// The per-frame hooks run from per-hook lists in attach order, skip disabled, inactive and
// destroyed components at once, and pick up components enabled again in their old place; the
// cached active-in-hierarchy flag follows SetActive and reparenting.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"

namespace {

using namespace eng;

// Checks which per-frame hooks run, and in what order, by letting components write to a shared
// list of lines. Ticker logs its tag on update and late update, and Frame() clears the list, steps
// once and returns what that one frame added. The last test works without the list and reads the
// active flag through parent, reparenting and destroy changes.
struct Log {
    std::vector<std::string> lines;
};

// The hooks write through log, so it must be set before the next frame, as Add does. onUpdate runs
// after the tag is logged, so its changes can only affect what comes later in the frame.
struct Ticker : Component {
    Log* log = nullptr;
    std::string tag;
    std::function<void()> onUpdate;
    void OnUpdate() override {
        log->lines.push_back(tag);
        if (onUpdate) onUpdate();
    }
    void OnLateUpdate() override { log->lines.push_back(tag + ".late"); }
};

// Overrides none of the per-frame hooks: it only counts its starts.
struct Quiet : Component {
    int starts = 0;
    void OnStart() override { ++starts; }
};

struct Hooks : ::testing::Test {
    World world;
    Log log;
    Ticker& Add(const std::string& tag, GameObject* parent = nullptr) {
        GameObject& o = world.CreateObject(tag, parent);
        auto& t = o.AddComponent<Ticker>();
        t.log = &log;
        t.tag = tag;
        return t;
    }
    std::vector<std::string> Frame() {
        log.lines.clear();
        world.StepFrames(1);
        return log.lines;
    }
};

using Lines = std::vector<std::string>;

TEST_F(Hooks, AttachOrderSurvivesDisableAndEnable) {
    Ticker& a = Add("a");
    Ticker& b = Add("b");
    Add("c");
    EXPECT_EQ(Frame(), (Lines{"a", "b", "c", "a.late", "b.late", "c.late"}));
    b.SetEnabled(false);
    a.GetGameObject().SetActive(false);
    EXPECT_EQ(Frame(), (Lines{"c", "c.late"}));
    // c ran all the while. Had a and b been put back at the end of the list, c would now come
    // first.
    a.GetGameObject().SetActive(true);
    b.SetEnabled(true);
    EXPECT_EQ(Frame(), (Lines{"a", "b", "c", "a.late", "b.late", "c.late"}));
}

TEST_F(Hooks, ChangesMadeByAnEarlierCallbackCountInTheSameFrame) {
    Ticker& a = Add("a");
    Ticker& b = Add("b");
    Ticker& c = Add("c");
    // Gets the start of all three out of the way, so the next frame tests components that are
    // already running.
    Frame();
    a.onUpdate = [&] {
        world.Destroy(b.GetGameObject());
        c.SetEnabled(false);
        Add("d");  // starts next frame
    };
    // b and c are removed and disabled before their turn, so they miss this update as well as the
    // late one.
    EXPECT_EQ(Frame(), (Lines{"a", "a.late"}));
    // Otherwise the callback would add another "d" in each frame.
    a.onUpdate = nullptr;
    EXPECT_EQ(Frame(), (Lines{"a", "d", "a.late", "d.late"}));
}

TEST_F(Hooks, ComponentsWithoutHooksStillStartAndObjectsStillFree) {
    GameObject& o = world.CreateObject("quiet");
    Quiet& q = o.AddComponent<Quiet>();
    Add("a");
    world.StepFrames(3);
    // Three frames but one start.
    EXPECT_EQ(q.starts, 1);
    world.Destroy(o);
    EXPECT_EQ(Frame(), (Lines{"a", "a.late"}));
    EXPECT_EQ(world.ObjectCount(), 1u);
}

TEST(ActiveInHierarchy, FollowsParentsAndReparenting) {
    World world;
    GameObject& root = world.CreateObject("root");
    GameObject& mid = world.CreateObject("mid", &root);
    GameObject& leaf = world.CreateObject("leaf", &mid);
    GameObject& other = world.CreateObject("other");

    root.SetActive(false);
    EXPECT_FALSE(mid.ActiveInHierarchy());
    EXPECT_FALSE(leaf.ActiveInHierarchy());
    // Created under an inactive parent, so its flag must be right from the start and not only
    // after a change.
    GameObject& late = world.CreateObject("late", &leaf);
    EXPECT_FALSE(late.ActiveInHierarchy());

    leaf.GetTransform().SetParent(&other.GetTransform());
    EXPECT_TRUE(leaf.ActiveInHierarchy());
    // Only leaf was moved; the new state has to reach its child as well.
    EXPECT_TRUE(late.ActiveInHierarchy());

    mid.SetActive(false);
    root.SetActive(true);
    EXPECT_TRUE(root.ActiveInHierarchy());
    // The parent is active again, but mid's own flag is off.
    EXPECT_FALSE(mid.ActiveInHierarchy());
    leaf.GetTransform().SetParent(&mid.GetTransform());
    EXPECT_FALSE(late.ActiveInHierarchy());
    mid.SetActive(true);
    EXPECT_TRUE(late.ActiveInHierarchy());

    world.Destroy(mid);
    EXPECT_FALSE(leaf.ActiveInHierarchy());
    // leaf and late go with mid and do not become roots.
    EXPECT_EQ(world.Roots(), (std::vector<GameObject*>{&root, &other}));
}

}  // namespace
