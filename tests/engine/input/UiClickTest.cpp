// The pointer on the interface: a press and release reach the topmost raycast-target widget
// only, through canvas groups (non-interactable blocks, non-blocking lets through), labels and
// masks; a click needs both on the same widget; what misses the interface goes to the physics
// pointer router through the main camera; the current focus.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../ui/UiTestSupport.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/CameraView.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"

namespace eng::test {
namespace {

struct PointerNotes : Component {
    std::vector<std::string>* notes = nullptr;
    void OnPointerDown(Vec2 p) override { Note("down", p); }
    void OnPointerDrag(Vec2 p) override { Note("drag", p); }
    void OnPointerUp(Vec2 p) override { Note("up", p); }
    void Note(const char* what, Vec2 p) {
        notes->push_back(std::string(what) + " " + std::to_string(static_cast<int>(std::lround(p.x))) + "," +
                         std::to_string(static_cast<int>(std::lround(p.y))));
    }
};

struct UiClickTest : ::testing::Test {
    UiScene ui;
    InputSystem& input = *ui.world.AddSystem(std::make_unique<InputSystem>());
    std::vector<std::string> clicks;

    GameObject& MakeButton(const std::string& name, GameObject* parent, Vec2 position, Vec2 size = {200, 100}) {
        GameObject& o = ui.Element(name, parent, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size});
        o.AddComponent<Image>();
        o.AddComponent<Button>().onClick.AddListener([this, name] { clicks.push_back(name); });
        return o;
    }
    void Click(Vec2 at) { Click(at, at); }
    void Click(Vec2 press, Vec2 release) {
        input.InjectPress(press);
        ui.world.StepFrames(1);
        input.InjectRelease(release);
        ui.world.StepFrames(1);
    }
};

TEST_F(UiClickTest, OverlappingButtonsOnlyTheTopmostIsClicked) {
    MakeButton("A", nullptr, {0, 0});     // 540..740
    MakeButton("B", nullptr, {100, 0});   // 640..840, drawn later: on top
    Click({700, 360});
    Click({560, 360});
    Click({820, 360});
    Click({1000, 360});  // nothing there
    EXPECT_EQ(clicks, (std::vector<std::string>{"B", "A", "B"}));
}

TEST_F(UiClickTest, ClickNeedsPressAndReleaseOnTheSameWidget) {
    MakeButton("A", nullptr, {-200, 0});
    MakeButton("B", nullptr, {200, 0});
    Click({440, 360}, {840, 360});  // pressed on A, released on B
    EXPECT_TRUE(clicks.empty());
    input.InjectPress({440, 360});
    input.InjectMove({840, 360});
    input.InjectMove({450, 360});
    input.InjectRelease({450, 360});
    ui.world.StepFrames(1);
    EXPECT_EQ(clicks, (std::vector<std::string>{"A"}));
}

TEST_F(UiClickTest, CanvasGroupsAndLabels) {
    GameObject& a = MakeButton("A", nullptr, {0, 0});
    // A panel over A in a group that is not interactable: its image swallows the press.
    GameObject& panel = ui.Element("Panel", nullptr, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 200}});
    auto& group = panel.AddComponent<CanvasGroup>();
    group.SetInteractable(false);
    panel.AddComponent<Image>();
    GameObject& inner = MakeButton("Inner", &panel, {150, 0}, {50, 50});
    Click({640, 360});
    Click({790, 360});
    EXPECT_TRUE(clicks.empty());
    ui.world.StepFrames(1);
    EXPECT_EQ(inner.GetComponent<Image>()->Tint(), Color(0.78f, 0.78f, 0.78f, 0.5f)) << "shown disabled";

    // Not blocking raycasts: the pointer goes through the panel to A.
    group.SetBlocksRaycasts(false);
    Click({640, 360});
    EXPECT_EQ(clicks, (std::vector<std::string>{"A"}));

    // A label on a button passes through (not a raycast target); a raycast-target label in the
    // button's subtree gives the press to the button.
    panel.SetActive(false);
    GameObject& label = ui.Element("Label", &a, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
    auto& text = label.AddComponent<Text>();
    text.SetText("Play");
    Click({640, 360});
    text.SetRaycastTarget(true);
    Click({640, 360});
    EXPECT_EQ(clicks, (std::vector<std::string>{"A", "A", "A"}));
    EXPECT_EQ(Input::CurrentFocus(), &a);
}

TEST_F(UiClickTest, DisabledButtonSwallowsThePressAndThrowingListenersAreContained) {
    GameObject& a = MakeButton("A", nullptr, {0, 0});
    GameObject& b = MakeButton("B", nullptr, {0, 0});
    b.GetComponent<Button>()->SetInteractable(false);
    Click({640, 360});
    EXPECT_TRUE(clicks.empty());

    b.SetActive(false);
    a.GetComponent<Button>()->onClick.AddListener([] { throw std::runtime_error("boom"); });
    LogCapture log;
    Click({640, 360});
    EXPECT_EQ(clicks, (std::vector<std::string>{"A"}));
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors()[0].find("boom"), std::string::npos);
}

TEST_F(UiClickTest, MaskedChildrenAreOnlyHitInsideTheMask) {
    GameObject& view = ui.Element("View", nullptr, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}});
    view.AddComponent<RectMask>();
    MakeButton("Long", &view, {0, 0}, {600, 50});  // 340..940, masked to 540..740
    Click({400, 360});
    Click({600, 360});
    EXPECT_EQ(clicks, (std::vector<std::string>{"Long"}));
}

TEST_F(UiClickTest, PressesMissingTheInterfaceGoToTheColliderUnderThePointer) {
    InstallPhysics(ui.world);
    ui.world.CreateObject("Camera").AddComponent<CameraView>().SetHalfHeight(3.6f);  // 100 pixels a metre
    std::vector<std::string> notes;
    GameObject& tower = ui.world.CreateObject("Tower");
    tower.AddComponent<BoxCollider2D>().SetSize({2, 2});
    tower.AddComponent<PointerNotes>().notes = &notes;
    GameObject& button = MakeButton("Over", nullptr, {0, 0}, {50, 50});

    Click({640, 360});  // the button covers the tower's centre
    EXPECT_EQ(clicks, (std::vector<std::string>{"Over"}));
    EXPECT_TRUE(notes.empty());

    input.InjectPress({700, 360});  // (0.6, 0) in the world
    ui.world.StepFrames(1);
    EXPECT_EQ(Input::CurrentFocus(), nullptr);
    input.InjectMove({900, 260});
    input.InjectRelease({900, 260});
    ui.world.StepFrames(1);
    EXPECT_EQ(notes, (std::vector<std::string>{"down 1,0", "drag 3,1", "up 3,1"}));
    EXPECT_EQ(clicks.size(), 1u) << "the drag over the button is not a click";
    (void)button;
}

TEST(InputKeys, KeyIsDownForOneFrame) {
    World world;
    auto& input = *world.AddSystem(std::make_unique<InputSystem>());
    input.InjectKey("Space");
    world.StepFrames(1);
    EXPECT_TRUE(input.GetKeyDown("space"));
    EXPECT_TRUE(Input::GetKeyDown("SPACE")) << "through the current world";
    EXPECT_FALSE(input.GetKeyDown("Escape"));
    world.StepFrames(1);
    EXPECT_FALSE(input.GetKeyDown("Space"));
}

}  // namespace
}  // namespace eng::test
