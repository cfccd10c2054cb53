// The scene drawn through the render system, read back from the software device's pixels:
// sprite placement, sorting by layer, order and scene order, sorting groups, world-space and
// overlay canvases among them, the blink parameter, the camera, and drawing on demand.
#include "engine/render/RenderSystem.h"

#include <gtest/gtest.h>

#include "RenderTestSupport.h"
#include "engine/core/World.h"
#include "engine/render/CameraView.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace eng::test {
namespace {

constexpr SDL_Color kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255}, kWhite{255, 255, 255, 255};

class RenderSystemTest : public RenderTest {
protected:
    // The base class goes first, since the steps below use its files and its device.
    void SetUp() override {
        RenderTest::SetUp();
        SortingLayers::Set({"Back", "Default", "Front"});
        // Each file is named after its colour, which is how Square() gets from a colour name to a
        // sprite.
        for (auto [name, c] : {std::pair{"red", kRed}, {"green", kGreen}, {"blue", kBlue}})
            WritePng(File(std::string(name) + ".png"), 10, 10, [c = c](int, int) { return c; });
        camera = &world.CreateObject("Camera");
        // 720 pixels over 2 * 3.6 m gives the 100. The camera starts at the origin, so world (0,
        // 0) is canvas pixel (640, 360).
        camera->AddComponent<CameraView>().SetHalfHeight(3.6f);  // 100 canvas pixels a metre
        render = world.AddSystem(std::make_unique<RenderSystem>(device.get()));
    }
    void TearDown() override {
        // The world and its render system live until the fixture is destroyed, after TearDown, so
        // the system must let go of the device before the base class cleans up.
        render->SetDevice(nullptr);
        // The layer list is shared by the whole process, so it is emptied again for other tests.
        SortingLayers::Set({});
        RenderTest::TearDown();
    }

    // A 1 x 1 metre square (10 pixels at 10 pixels a unit).
    SpriteRenderer& Square(const std::string& color, Vec3 at, const std::string& layer = "Default", int order = 0,
                           GameObject* parent = nullptr) {
        // The object is named after its colour, so tests can fetch it with world.Find("red").
        GameObject& o = world.CreateObject(color, parent);
        o.GetTransform().SetPosition(at);
        auto& s = o.AddComponent<SpriteRenderer>();
        s.SetSprite(File(color + ".png"));
        s.SetPixelsPerUnit(10);
        s.SetSortingLayerName(layer);
        s.SetSortingOrder(order);
        return s;
    }
    // Draws a new frame on each call, so changes made just before it count. Later reads of
    // device->Surface() see that same frame.
    SDL_Color Centre() {
        render->DrawFrame(world);
        return PixelAt(device->Surface(), 640, 360);
    }

    World world;
    GameObject* camera = nullptr;
    RenderSystem* render = nullptr;
};

TEST_F(RenderSystemTest, SpritesArePlacedByTransformThroughTheCamera) {
    // One metre right and up of the camera puts the centre at 640 + 100, 360 - 100.
    Square("red", {1, 1, 0});
    render->DrawFrame(world);
    const SDL_Surface* s = device->Surface();
    EXPECT_TRUE(ColorNear(PixelAt(s, 740, 260), kRed));   // one metre right and up
    EXPECT_TRUE(ColorNear(PixelAt(s, 680, 260), kBackground)) << "a metre wide: 690..790";
    EXPECT_TRUE(ColorNear(PixelAt(s, 640, 360), kBackground));
    // With the camera over the square, the square moves to the middle of the canvas.
    camera->GetTransform().SetPosition({1, 1, -10});
    EXPECT_TRUE(ColorNear(Centre(), kRed));
    EXPECT_EQ(render->SpritesDrawn(), 1u);
}

TEST_F(RenderSystemTest, SortedByLayerThenOrderThenSceneOrder) {
    // The squares in this test all cover the origin, so the centre pixel shows whichever was drawn
    // last.
    Square("red", {}, "Front", -5);
    Square("blue", {}, "Default", 50);
    EXPECT_TRUE(ColorNear(Centre(), kRed)) << "a later layer wins over any order";
    Square("green", {}, "Front", -5);
    EXPECT_TRUE(ColorNear(Centre(), kGreen)) << "same layer and order: later in the scene";
    world.Find("red")->GetComponent<SpriteRenderer>()->SetSortingOrder(0);
    EXPECT_TRUE(ColorNear(Centre(), kRed)) << "higher order";
    // Red now counts as Default with order 0 and loses to blue's 50. Green is switched off because
    // in Front it would cover both.
    world.Find("red")->GetComponent<SpriteRenderer>()->SetSortingLayerName("Nowhere");
    world.Find("green")->SetActive(false);
    EXPECT_TRUE(ColorNear(Centre(), kBlue)) << "an unknown layer draws as Default";
    EXPECT_TRUE(log.Contains("Unknown sorting layer \"Nowhere\""));
}

// Sprites keep their layer's place and their texture between frames: a new layer list, a new
// layer name or a new sprite shows on the next frame.
TEST_F(RenderSystemTest, KeptLayerPlacesAndTexturesFollowChanges) {
    SpriteRenderer& red = Square("red", {}, "Front");
    SpriteRenderer& blue = Square("blue", {}, "Back");
    EXPECT_TRUE(ColorNear(Centre(), kRed));
    // Only the list changes, not the sprites, so a place kept from the last frame has to be looked
    // up again. Back is now last and so on top.
    SortingLayers::Set({"Front", "Default", "Back"});
    EXPECT_TRUE(ColorNear(Centre(), kBlue)) << "the new list's order";
    // Swapping the names under the new list puts red last, and so on top again.
    red.SetSortingLayerName("Back");
    blue.SetSortingLayerName("Default");
    EXPECT_TRUE(ColorNear(Centre(), kRed)) << "the new names";
    red.SetSprite(File("green.png"));
    EXPECT_TRUE(ColorNear(Centre(), kGreen)) << "the new sprite";
}

TEST_F(RenderSystemTest, SortingGroupSortsItsSpritesAsOne) {
    GameObject& tower = world.CreateObject("Tower");
    auto& group = tower.AddComponent<SortingGroup>();
    // Alone, blue would sort behind everything here; as a child of the tower it takes the group's
    // place among the other sprites.
    Square("blue", {}, "Back", -100, &tower);
    Square("red", {}, "Default", 100);
    EXPECT_TRUE(ColorNear(Centre(), kRed));
    group.SetSortingLayerName("Front");
    EXPECT_TRUE(ColorNear(Centre(), kBlue)) << "the group's layer counts, not its sprite's";
    // Against blue inside the group, green's own layer and order decide, so it covers blue.
    Square("green", {}, "Front", 100, &tower);
    EXPECT_TRUE(ColorNear(Centre(), kGreen)) << "inside the group, its sprites' own order";
    // A square outside the group, in the same layer: the group's order 2 must put its sprites
    // above this one's 1.
    Square("red", {}, "Front", 1);
    group.SetSortingOrder(2);
    EXPECT_TRUE(ColorNear(Centre(), kGreen));
}

TEST_F(RenderSystemTest, CanvasesSortWithSpritesAndOverlaysCoverTheWorld) {
    GameObject& canvasObject = world.CreateObject("Board");
    canvasObject.AddComponent<RectTransform>().SetSizeDelta({100, 100});
    auto& canvas = canvasObject.AddComponent<Canvas>();
    canvas.SetMode(RenderMode::WorldSpace);
    // Order 1 places the canvas between the red square at 0 and the blue one at 2.
    canvas.SetSortingOrder(1);
    // Canvas units become centimetres: the 100-unit board is 1 m wide and the 50-unit panel half a
    // metre, or 50 canvas pixels. It ends at x = 665, so the sample at 680 shows the red square,
    // which reaches 690.
    canvasObject.GetTransform().SetLocalScale({0.01f, 0.01f, 1});
    GameObject& panel = world.CreateObject("Panel", &canvasObject);
    panel.AddComponent<RectTransform>().SetSizeDelta({50, 50});
    panel.AddComponent<Image>().SetSprite(File("green.png"));
    Square("red", {}, "Default", 0);
    Square("blue", {}, "Default", 2);
    EXPECT_TRUE(ColorNear(Centre(), kBlue));
    world.Find("blue")->SetActive(false);
    EXPECT_TRUE(ColorNear(Centre(), kGreen));
    EXPECT_TRUE(ColorNear(PixelAt(device->Surface(), 640 + 40, 360), kRed)) << "the panel is half a metre wide";

    GameObject& hud = world.CreateObject("Hud");
    hud.AddComponent<RectTransform>();
    // No mode is set, so this canvas is an overlay. Back is the lowest layer, which would hide it
    // behind the sprites if layers counted here.
    hud.AddComponent<Canvas>().SetSortingLayerName("Back");
    GameObject& bar = world.CreateObject("Bar", &hud);
    auto& rt = bar.AddComponent<RectTransform>();
    // The anchors span the full width along the bottom edge, so a width delta of 0 means as wide
    // as the screen. With 400 of height the bar covers y 320 to 720: the centre at 360 is inside,
    // 300 is above.
    rt.SetAnchorMin({0, 0});
    rt.SetAnchorMax({1, 0});
    rt.SetPivot({0.5f, 0});
    rt.SetSizeDelta({0, 400});  // the lower 400 pixels of the screen
    auto& image = bar.AddComponent<Image>();
    image.SetColor(Color(0, 0, 1));
    EXPECT_TRUE(ColorNear(Centre(), kBlue)) << "an overlay draws over the world whatever its layer";
    EXPECT_TRUE(ColorNear(PixelAt(device->Surface(), 640, 300), kBackground)) << "above the bar";
    image.SetFillMethod(Fill::FromLeft);
    // A quarter of 1280 is 320, so x = 300 is still filled and x = 340 is not.
    image.SetFillAmount(0.25f);
    render->DrawFrame(world);
    EXPECT_TRUE(ColorNear(PixelAt(device->Surface(), 300, 700), kBlue));
    EXPECT_TRUE(ColorNear(PixelAt(device->Surface(), 340, 700), kBackground));
}

TEST_F(RenderSystemTest, BlinkParameterFlashesOneSpriteWhite) {
    SpriteRenderer& red = Square("red", {});
    SpriteRenderer& blue = Square("blue", {2, 0, 0});
    // Works on a copy that is then given back to red alone, so blue's blink must stay 0.
    Material own = red.GetMaterial();
    own.SetFloat(Material::kBlinkStrength, 1);
    red.SetMaterial(own);
    EXPECT_TRUE(ColorNear(Centre(), kWhite));
    EXPECT_TRUE(ColorNear(PixelAt(device->Surface(), 840, 360), kBlue));
    EXPECT_FLOAT_EQ(blue.Blink(), 0);
    red.SetColor(Color(1, 1, 1, 1));
    // Set directly through GetMaterial(), with no SetMaterial after it: the sprite must pick up
    // the change on the next frame.
    red.GetMaterial().SetFloat(Material::kBlinkStrength, 0);
    EXPECT_TRUE(ColorNear(Centre(), kRed));
}

TEST_F(RenderSystemTest, WithoutACameraOnlyOverlaysShowAndHeadlessDrawsOnlyWhenAsked) {
    Square("red", {});
    // With no enabled camera the frame is plain black, not the camera's background, and no sprite
    // is drawn.
    camera->GetComponent<CameraView>()->SetEnabled(false);
    EXPECT_TRUE(ColorNear(Centre(), {0, 0, 0, 255}));
    EXPECT_EQ(render->SpritesDrawn(), 0u);

    camera->GetComponent<CameraView>()->SetEnabled(true);
    // Stepping the world draws nothing while the device wants no frame, so the count stays at 0
    // from the frame before.
    world.StepFrames(3);
    EXPECT_EQ(render->SpritesDrawn(), 0u) << "the software device draws on demand";
    // The request makes the device want a frame, so the next world step draws the scene and writes
    // the file.
    device->RequestScreenshot(File("shot.png"));
    world.StepFrames(1);
    EXPECT_EQ(render->SpritesDrawn(), 1u);
    SDL_Surface* shot = IMG_Load(File("shot.png").c_str());
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->w, 1280);
    EXPECT_TRUE(ColorNear(PixelAt(shot, 640, 360), kRed));
    SDL_FreeSurface(shot);
}

}  // namespace
}  // namespace eng::test
