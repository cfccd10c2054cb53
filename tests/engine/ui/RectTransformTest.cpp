// Rect layout: the anchor maths, where the layout puts each element on screen and in its
// Transform, moves made in code, scale, world-space canvases and the screen-point test.
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/render/CameraView.h"
#include "engine/render/RenderSystem.h"

namespace eng::test {
namespace {

// Checks element placement by setting anchors, pivot, position and size and comparing the
// rectangle that comes back. A table first drives the parent-relative maths on its own; later
// tests go through a canvas to screen pixels, to Transform positions and back. The expected
// numbers rest on a 1280 x 720 screen, so its centre is (640, 360). Canvas and world y grow
// upwards while screen y grows downwards, which is why many expected y values are subtracted from
// 720 or 360.
struct RectCase {
    const char* name;
    RectSpec spec;
    UiRect parent;
    UiRect expected;
};

TEST(RectTransformLayout, RectInParentFollowsAnchorsPivotPositionAndSize) {
    const UiRect p{0, 0, 200, 100};
    // Size is the anchor span plus the size delta, and the pivot sits at its anchor point plus the
    // position. For the top-right case the pivot lands at (200 - 10, 100 - 5) = (190, 95), and
    // taking off the full 30 x 20 gives (160, 75). The last case has a parent starting at (-100,
    // -50), so its centre anchor falls on 0.
    const RectCase cases[] = {
        {"pinned at the centre", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {50, 20}}, p, {75, 40, 50, 20}},
        {"pinned bottom-left, pivot bottom-left", {{0, 0}, {0, 0}, {0, 0}, {10, 5}, {30, 20}}, p, {10, 5, 30, 20}},
        {"pinned top-right, pivot top-right", {{1, 1}, {1, 1}, {1, 1}, {-10, -5}, {30, 20}}, p, {160, 75, 30, 20}},
        {"stretched with a margin", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -10}}, p, {10, 5, 180, 90}},
        {"top bar", {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 20}}, p, {0, 80, 200, 20}},
        {"stretched, moved from a corner pivot", {{0, 0}, {1, 1}, {0, 0}, {5, 5}, {-10, -10}}, p, {5, 5, 190, 90}},
        {"parent centred on its pivot", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {10, 10}},
         {-100, -50, 200, 100}, {-5, -5, 10, 10}},
    };
    UiScene ui;
    RectTransform& rt = UiScene::Rect(ui.Element("e", nullptr));
    // One element serves every case, so all five properties are set each time round; leaving one
    // out would carry over the previous case's value.
    for (const RectCase& c : cases) {
        rt.SetAnchorMin(c.spec.anchorMin);
        rt.SetAnchorMax(c.spec.anchorMax);
        rt.SetPivot(c.spec.pivot);
        rt.SetAnchoredPosition(c.spec.position);
        rt.SetSizeDelta(c.spec.size);
        UiRect r = rt.RectIn(c.parent);
        EXPECT_FLOAT_EQ(r.x, c.expected.x) << c.name;
        EXPECT_FLOAT_EQ(r.y, c.expected.y) << c.name;
        EXPECT_FLOAT_EQ(r.width, c.expected.width) << c.name;
        EXPECT_FLOAT_EQ(r.height, c.expected.height) << c.name;
    }
}

TEST(RectTransformLayout, OverlayElementLandsOnScreenAndInItsTransform) {
    UiScene ui;
    GameObject& e = ui.Element("e", nullptr, {{0, 0}, {0, 0}, {0, 0}, {100, 50}, {200, 100}});
    RectTransform& rt = UiScene::Rect(e);
    // Canvas y is up from the bottom edge; the screen's is down from the top.
    EXPECT_TRUE(ScreenRectIs(rt.ScreenRect(), 100, 570, 200, 100));
    // The pivot's offset from the canvas centre.
    EXPECT_EQ(e.GetTransform().LocalPosition(), Vec3(-540, -310, 0));

    // A child stretched over it with a margin.
    GameObject& child = ui.Element("c", &e, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20}});
    EXPECT_TRUE(ScreenRectIs(UiScene::Rect(child).ScreenRect(), 110, 580, 180, 80));

    // Moving the Transform in code moves the element, and the layout keeps it there.
    e.GetTransform().SetLocalPosition(e.GetTransform().LocalPosition() + Vec3(10, 20, 0));
    EXPECT_TRUE(ScreenRectIs(rt.ScreenRect(), 110, 550, 200, 100));
    // The move is written back to the anchored position: (100 + 10, 50 + 20). The 20 units up take
    // the screen top from 570 to 550.
    EXPECT_EQ(rt.AnchoredPosition(), Vec2(110, 70));
    EXPECT_TRUE(ScreenRectIs(rt.ScreenRect(), 110, 550, 200, 100));

    // Scale turns about the pivot and carries the children along.
    e.GetTransform().SetLocalScale({2, 2, 1});
    // The pivot is the bottom-left corner, so the bottom edge stays at screen y 650 while the
    // height doubles to 200, putting the top at 450.
    EXPECT_TRUE(ScreenRectIs(rt.ScreenRect(), 110, 450, 400, 200));
    // The child's 10 pixel margin doubles too: x is 110 + 20 and y is 450 + 20.
    EXPECT_TRUE(ScreenRectIs(UiScene::Rect(child).ScreenRect(), 130, 470, 360, 160));
}

TEST(RectTransformLayout, ScreenPointTestFollowsScaleAndActivation) {
    UiScene ui;
    GameObject& e = ui.Element("e", nullptr);  // 100 x 100 at the centre: 590..690 x 310..410
    RectTransform& rt = UiScene::Rect(e);
    EXPECT_TRUE(rt.ContainsScreenPoint({600, 320}));
    EXPECT_FALSE(rt.ContainsScreenPoint({580, 360}));
    e.GetTransform().SetLocalScale({1.5f, 1.5f, 1});
    // At 1.5 times the size the element covers x 565..715, so 580 is now inside and 560 still
    // outside.
    EXPECT_TRUE(rt.ContainsScreenPoint({580, 360}));
    EXPECT_FALSE(rt.ContainsScreenPoint({560, 360}));
}

TEST(RectTransformLayout, WorldSpaceCanvasIsPlacedByItsTransformThroughTheMainCamera) {
    World world;
    GameObject& canvasObject = world.CreateObject("WorldCanvas");
    canvasObject.AddComponent<RectTransform>().SetSizeDelta({200, 100});
    canvasObject.AddComponent<Canvas>().SetMode(RenderMode::WorldSpace);
    canvasObject.GetTransform().SetPosition({2, 1, 0});
    canvasObject.GetTransform().SetLocalScale({0.01f, 0.01f, 1});  // 100 pixels a metre
    GameObject& button = world.CreateObject("Button", &canvasObject);
    RectTransform& rt = button.AddComponent<RectTransform>();
    rt.SetSizeDelta({200, 100});

    EXPECT_FALSE(rt.ContainsScreenPoint({840, 260})) << "no camera: the canvas shows nowhere";

    GameObject& cameraObject = world.CreateObject("Camera");
    cameraObject.AddComponent<CameraView>().SetHalfHeight(3.6f);  // 100 canvas pixels a metre
    // A half height of 3.6 shows 7.2 units over 720 pixels, or 100 pixels a unit, which cancels
    // the canvas scale of 0.01. The canvas centre at (2, 1) shows at (640 + 200, 360 - 100) =
    // (840, 260), and half the size off that gives (740, 210).
    EXPECT_TRUE(ScreenRectIs(rt.ScreenRect(), 740, 210, 200, 100));
    EXPECT_TRUE(rt.ContainsScreenPoint({840, 260}));
    EXPECT_EQ(button.GetTransform().Position(), Vec3(2, 1, 0));
}

TEST(RectTransformLayout, OverlayElementsSitInTheWorldWhereTheyShow) {
    UiScene ui;
    GameObject& cameraObject = ui.world.CreateObject("Camera");
    cameraObject.AddComponent<CameraView>().SetHalfHeight(3.6f);
    cameraObject.GetTransform().SetPosition({3, -2, -10});
    GameObject& purse = ui.Element("Purse", nullptr, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 100}, {50, 50}});
    ui.world.AddSystem(std::make_unique<RenderSystem>(nullptr));
    ui.world.StepFrames(1);
    Vec3 at = purse.GetTransform().Position();
    // The element is 100 pixels right of and above the screen centre, one unit each way at this
    // zoom, so it sits at the camera's (3, -2) plus (1, 1).
    EXPECT_NEAR(at.x, 4, 1e-4);
    EXPECT_NEAR(at.y, -1, 1e-4);
}

}  // namespace
}  // namespace eng::test
