// Pointer press, drag and release routed to the topmost collider's object under the press.
#include <gtest/gtest.h>

#include "engine/physics/PhysicsTestScene.h"
#include "engine/physics/PointerSystem.h"

using namespace eng;
using namespace physics_test;

namespace {

// log must be set before the first pointer event, because Note uses it without a null check.
struct PointerLog : Component {
    std::vector<std::string>* log = nullptr;
    void Note(const char* what, Vec2 p) {
        // Only x is written, cut towards zero, so 0.5 and 0 look the same in the log.
        log->push_back(Name() + " " + what + " " + std::to_string(static_cast<int>(p.x)));
    }
    void OnPointerDown(Vec2 p) override { Note("down", p); }
    void OnPointerDrag(Vec2 p) override { Note("drag", p); }
    void OnPointerUp(Vec2 p) override { Note("up", p); }
};

struct PointerSystemTest : ::testing::Test {
    Scene s;
    // Nothing here adds a PointerSystem, so building the Scene must already have put one in the
    // world; s must stay declared first.
    PointerSystem& pointer = *s.world.GetSystem<PointerSystem>();
    GameObject& Tile(const std::string& name, Vec3 at) {
        GameObject& o = s.world.CreateObject(name);
        o.GetTransform().SetPosition(at);
        s.Box(o, {2, 2});
        o.AddComponent<PointerLog>().log = &s.log;
        return o;
    }
};

TEST_F(PointerSystemTest, PressedObjectGetsEveryDragAndTheReleaseWhereverThePointerGoes) {
    GameObject& tower = Tile("tower", {0, 0, 0});
    Tile("other", {10, 0, 0});
    // Tiles are 2 m wide, so "other" covers x 9 to 11. The drag to 10 is over it, yet still goes
    // to the tower.
    EXPECT_EQ(pointer.PointerDown({0, 0}), &tower);
    pointer.PointerDrag({5, 0});
    pointer.PointerDrag({10, 0});  // over the other tile
    pointer.PointerUp({10, 0});
    pointer.PointerDrag({11, 0});  // no press: nobody
    EXPECT_EQ(s.log, (std::vector<std::string>{"tower down 0", "tower drag 5", "tower drag 10", "tower up 10"}));
    EXPECT_FALSE(pointer.IsPressed());
}

TEST_F(PointerSystemTest, TopmostIsSmallestZThenMostRecent) {
    // The three tiles overlap at the origin: x -1 to 1, -0.5 to 1.5 and -1.5 to 0.5. Z -1 beats 1,
    // and the tie goes to the tile made later.
    Tile("back", {0, 0, 1});
    Tile("front", {0.5f, 0, -1});
    Tile("front-newer", {-0.5f, 0, -1});
    pointer.PointerDown({0, 0});
    pointer.PointerUp({0, 0});
    EXPECT_EQ(s.log, (std::vector<std::string>{"front-newer down 0", "front-newer up 0"}));
}

TEST_F(PointerSystemTest, PressOnNothingAndPressedObjectGoneMidDrag) {
    GameObject& tower = Tile("tower", {0, 0, 0});
    EXPECT_EQ(pointer.PointerDown({5, 5}), nullptr);
    pointer.PointerUp({5, 5});
    EXPECT_TRUE(s.log.empty());

    pointer.PointerDown({0, 0});
    // Once inactive, the pressed object gets neither the drag nor the release, so the log stays at
    // the press.
    tower.SetActive(false);
    pointer.PointerDrag({1, 0});
    pointer.PointerUp({1, 0});
    EXPECT_EQ(s.log, std::vector<std::string>{"tower down 0"});
}

TEST_F(PointerSystemTest, EveryEnabledComponentOfThePressedObjectIsCalled) {
    GameObject& tower = Tile("tower", {0, 0, 0});
    auto& second = tower.AddComponent<PointerLog>();
    second.log = &s.log;
    auto& disabled = tower.AddComponent<PointerLog>();
    // The disabled component has a log too, so a call to it would show up as a third line.
    disabled.log = &s.log;
    disabled.SetEnabled(false);
    pointer.PointerDown({0, 0});
    EXPECT_EQ(s.log, (std::vector<std::string>{"tower down 0", "tower down 0"}));
}

}  // namespace
