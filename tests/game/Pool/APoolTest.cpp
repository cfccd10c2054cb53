// The generic pool over real template copies: growth by two, longest-idle first, double returns,
// copies deactivated by their borrower, and the holder object of each pool.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/content/ComponentRegistry.h"
#include "engine/core/World.h"
#include "game/Manager/PoolManager.h"

namespace {

// Exercises the pool on copies built from an in-memory template whose one component counts its
// creation callbacks. PoolFixture owns the world, a container object and a PoolItem; Init hangs a
// holder object under the container, and the copies live under that holder. The table cases run a
// short sequence of Get and Return and then compare the built and queued counts with the copies
// that are really active. The separate tests cover the lending order, the placement, equal names
// and destroyed copies.
struct PoolProbe : eng::Component {
    int creates = 0;
    void OnCreate() override { ++creates; }
};
// The template names its component by the string "PoolProbe", so the type has to be registered
// before a copy can be built.
SWARM_COMPONENT(PoolProbe);

// The JSON is handed over directly and no such file is written. The position has two numbers,
// which leaves z at 0.
std::shared_ptr<eng::Prefab> ProbeTemplate(const std::string& name) {
    return std::make_shared<eng::Prefab>(eng::Prefab{
        "templates/test/" + name + ".json",
        eng::Json{{"name", name}, {"position", {1, 2}}, {"components", {{{"type", "PoolProbe"}}}}}});
}

// Member order matters: the container is created in the world, and the item is destroyed before
// the world that holds its copies. The constructor body calls Init, which Pool() relies on.
struct PoolFixture {
    eng::World world;
    eng::GameObject& container = world.CreateObject("Container");
    PoolManager::PoolItem<PoolProbe> item;
    std::vector<PoolProbe*> lent;

    explicit PoolFixture(int size) : item(ProbeTemplate("Probe"), size) { item.Init(&container.GetTransform()); }
    APool<PoolProbe>& Pool() { return *item.Pool(); }
    // Each result is recorded, a null included, so the table test can check the loans after the
    // sequence has run.
    PoolProbe* Get() {
        lent.push_back(Pool().Get());
        return lent.back();
    }
};

struct PoolCase {
    const char* name;
    int poolSize;
    std::function<void(PoolFixture&)> act;
    int built;
    size_t queued;
    friend void PrintTo(const PoolCase& c, std::ostream* os) { *os << c.name; }
};

class PoolCases : public ::testing::TestWithParam<PoolCase> {};

TEST_P(PoolCases, BuildsAndQueues) {
    const PoolCase& c = GetParam();
    PoolFixture f(c.poolSize);
    c.act(f);
    EXPECT_EQ(f.Pool().BuiltCount(), c.built);
    EXPECT_EQ(f.Pool().QueuedCount(), c.queued);
    // The lent pointers are checked before the tree is walked, so a failed loan shows up as such
    // and not as a wrong count.
    for (PoolProbe* p : f.lent) ASSERT_NE(p, nullptr);
    // Queued copies are inactive, lent ones active, whatever the sequence.
    int active = 0;
    for (eng::Transform* copy : f.item.Pool() ? f.container.GetTransform().GetChild(0)->Children()
                                              : std::vector<eng::Transform*>{})
        active += copy->GetGameObject().ActiveSelf() ? 1 : 0;
    // Counted from the object tree, independently of the pool's own figures: with 4 built and 1
    // queued, three copies must be active.
    EXPECT_EQ(active, c.built - static_cast<int>(c.queued));
}

INSTANTIATE_TEST_SUITE_P(
    APool, PoolCases,
    ::testing::Values(
        PoolCase{"SizeZeroBuildsNothing", 0, [](PoolFixture&) {}, 0, 0},
        PoolCase{"FilledUpFront", 3, [](PoolFixture&) {}, 3, 3},
        PoolCase{"EmptyGetBuildsTwoLendsOne", 0, [](PoolFixture& f) { f.Get(); }, 2, 1},
        PoolCase{"ThreeGetsFromEmptyBuildFour", 0,
                 [](PoolFixture& f) {
                     // The first Get builds two and lends one, the second lends the other, and the
                     // third finds the queue empty and builds two more: 4 built, 1 queued.
                     f.Get();
                     f.Get();
                     f.Get();
                 },
                 4, 1},
        PoolCase{"ReturnTwiceQueuesOnce", 1,
                 [](PoolFixture& f) {
                     PoolProbe* p = f.Get();
                     f.Pool().Return(p);
                     // If the second return queued the copy again, two later borrowers would be
                     // handed the same object.
                     f.Pool().Return(p);
                 },
                 1, 1},
        PoolCase{"BorrowerDeactivatedCopyIsQueued", 1,
                 [](PoolFixture& f) {
                     PoolProbe* p = f.Get();
                     // The pool cannot take an inactive copy for one already returned; otherwise a
                     // copy that its borrower switched off would never be lent again.
                     p->GetGameObject().SetActive(false);
                     f.Pool().Return(p);
                 },
                 1, 1},
        PoolCase{"ReturnOfNullIgnored", 1, [](PoolFixture& f) { f.Pool().Return(nullptr); }, 1, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(APool, LendsLongestIdleFirst) {
    PoolFixture f(0);
    PoolProbe* a = f.Get();
    PoolProbe* b = f.Get();
    EXPECT_NE(a, b);
    // The two loans have used up the pair that was built, so the queue below holds a and b alone,
    // in the order of their return.
    EXPECT_EQ(f.Pool().QueuedCount(), 0u);
    f.Pool().Return(a);
    f.Pool().Return(b);
    EXPECT_EQ(f.Pool().Get(), a);
    EXPECT_EQ(f.Pool().Get(), b);
}

TEST(APool, CopiesLiveUnderTheirHolderWithTheTemplatePlacement) {
    PoolFixture f(2);
    ASSERT_EQ(f.container.GetTransform().ChildCount(), 1);
    eng::Transform* holder = f.container.GetTransform().GetChild(0);
    EXPECT_EQ(holder->GetGameObject().Name(), "Pool_Probe");
    ASSERT_EQ(holder->ChildCount(), 2);
    eng::Transform* copy = holder->GetChild(0);
    EXPECT_EQ(copy->LocalPosition(), (eng::Vec3{1, 2, 0}));
    // An active template runs its creation callbacks as it is built, then waits inactive.
    EXPECT_EQ(copy->GetGameObject().GetComponent<PoolProbe>()->creates, 1);
    EXPECT_FALSE(copy->GetGameObject().ActiveSelf());

    PoolProbe* lent = f.Get();
    EXPECT_TRUE(lent->GetGameObject().ActiveInHierarchy());
    // Lending only switches the copy on; the creation callback does not run a second time, so
    // state set up there is not renewed between loans.
    EXPECT_EQ(lent->creates, 1);
}

TEST(APool, TwoTemplatesOfOneNameGetTwoHolders) {
    eng::World world;
    eng::GameObject& container = world.CreateObject("Container");
    // The templates are separate objects that share a name. Holders must not be looked up by name,
    // or both pools would mix their copies under one.
    PoolManager::PoolItem<PoolProbe> first(ProbeTemplate("Same"), 1), second(ProbeTemplate("Same"), 1);
    first.Init(&container.GetTransform());
    second.Init(&container.GetTransform());
    ASSERT_EQ(container.GetTransform().ChildCount(), 2);
    EXPECT_EQ(container.GetTransform().GetChild(1)->GetGameObject().Name(), "Pool_Same");
    EXPECT_NE(first.Pool()->Get(), second.Pool()->Get());
}

// After a is returned the queue holds the untouched copy first and a second. The first Get lends
// the untouched one; the second meets the destroyed a, passes over it and has to build a new copy.
TEST(APool, SkipsACopyDestroyedBehindItsBack) {
    PoolFixture f(2);
    PoolProbe* a = f.Get();
    f.Pool().Return(a);
    f.world.Destroy(a->GetGameObject());
    PoolProbe* next = f.Get();
    PoolProbe* after = f.Get();
    ASSERT_NE(next, nullptr);
    ASSERT_NE(after, nullptr);
    EXPECT_TRUE(next->Alive());
    EXPECT_TRUE(after->Alive());
    EXPECT_NE(next, after);
}

}  // namespace
