// Camera and letterbox maths: world metres <-> canvas pixels <-> window points, and that the
// letterbox the device reports is where SDL really draws the canvas.
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include "RenderTestSupport.h"

namespace eng::test {
namespace {

void ExpectNear(Vec2 got, Vec2 want, float tolerance = 1e-3f) {
    EXPECT_NEAR(got.x, want.x, tolerance);
    EXPECT_NEAR(got.y, want.y, tolerance);
}

struct CameraCase {
    Vec2 position;
    float halfHeight;
    Vec2 world;
    Vec2 canvas;
};

TEST(CameraTest, WorldToCanvasAndBack) {
    // Half-height 5 m over 720 px: 72 px per metre; world y goes up, canvas y goes down.
    const CameraCase cases[] = {
        {{0, 0}, 5, {0, 0}, {640, 360}},
        {{0, 0}, 5, {1, 1}, {712, 288}},
        {{0, 0}, 5, {0, 5}, {640, 0}},
        {{0, 0}, 5, {-8.8889f, -5}, {0, 720}},
        {{2, -1}, 5, {2, -1}, {640, 360}},
        {{2, -1}, 2.5f, {3, -1}, {784, 360}},
    };
    for (const CameraCase& c : cases) {
        Camera camera;
        camera.position = c.position;
        camera.halfHeight = c.halfHeight;
        ExpectNear(camera.WorldToCanvas(c.world), c.canvas);
        ExpectNear(camera.CanvasToWorld(c.canvas), c.world);
    }
}

TEST(CameraTest, NonPositiveHalfHeightStaysFinite) {
    Camera camera;
    camera.halfHeight = 0;
    Vec2 canvas = camera.WorldToCanvas({1, 1});
    EXPECT_TRUE(std::isfinite(canvas.x) && std::isfinite(canvas.y));
    ExpectNear(camera.CanvasToWorld(canvas), {1, 1});
}

struct LetterboxCase {
    const char* name;
    Letterbox box;
    Vec2 window;
    Vec2 canvas;
};

TEST(LetterboxTest, WindowPointsToCanvasAndBack) {
    const LetterboxCase cases[] = {
        {"exact fit", {1, 0, 0, 1}, {640, 360}, {640, 360}},
        {"square window, bars top and bottom", {1, 0, 280, 1}, {640, 280}, {640, 0}},
        {"wide window, bars left and right", {1, 640, 0, 1}, {640, 0}, {0, 0}},
        {"small window", {0.5f, 0, 180, 1}, {320, 540}, {640, 720}},
        {"high-DPI: 2 pixels per point", {2, 0, 0, 2}, {640, 360}, {640, 360}},
        {"high-DPI with bars", {1.5f, 0, 60, 2}, {960, 30}, {1280, 0}},
    };
    for (const LetterboxCase& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectNear(c.box.WindowToCanvas(c.window), c.canvas);
        ExpectNear(c.box.CanvasToWindow(c.canvas), c.window);
    }
}

TEST(LetterboxTest, ScreenToWorldGoesThroughTheLetterbox) {
    Camera camera;
    camera.position = {3, 1};
    Letterbox box{0.5f, 0, 180, 1};  // 640 x 720 window
    // The canvas centre is the camera position; its top edge is 5 m above.
    ExpectNear(camera.ScreenToWorld({320, 360}, box), {3, 1});
    ExpectNear(camera.ScreenToWorld({320, 180}, box), {3, 6});
    ExpectNear(camera.ScreenToWorld(camera.WorldToScreen({-2.5f, 0.25f}, box), box), {-2.5f, 0.25f});
}

struct OutputCase {
    int width, height;
    Letterbox expected;
    friend void PrintTo(const OutputCase& c, std::ostream* os) { *os << c.width << "x" << c.height; }
};

class DeviceLetterboxTest : public ::testing::TestWithParam<OutputCase> {};

// A small square at a world point is drawn by SDL exactly where the camera and the device's
// letterbox say that point is in the window, whatever the window's shape.
TEST_P(DeviceLetterboxTest, MatchesWhereSdlDraws) {
    Log::SetEcho(false);
    const OutputCase& c = GetParam();
    auto device = SoftwareRenderDevice::Create(c.width, c.height);
    ASSERT_NE(device, nullptr);
    Letterbox box = device->CurrentLetterbox();
    EXPECT_NEAR(box.scale, c.expected.scale, 1e-4f);
    EXPECT_NEAR(box.offsetX, c.expected.offsetX, 0.5f);
    EXPECT_NEAR(box.offsetY, c.expected.offsetY, 0.5f);
    EXPECT_EQ(box.pixelsPerPoint, 1);

    Camera camera;
    const Vec2 target{2, -1.5f};
    Vec2 canvas = camera.WorldToCanvas(target);
    device->BeginFrame(Color(0, 0, 1));
    device->FillRect({canvas.x - 6, canvas.y - 6, 12, 12}, Color(1, 0, 0));
    device->EndFrame();

    Vec2 window = camera.WorldToScreen(target, box);
    const SDL_Surface* s = device->Surface();
    EXPECT_TRUE(ColorNear(PixelAt(s, int(window.x), int(window.y)), {255, 0, 0, 255}));
    ExpectNear(camera.ScreenToWorld(window, box), target);
    // The bars stay black; the canvas corner just inside them has the background.
    Vec2 inside = box.CanvasToWindow({1, 1});
    EXPECT_TRUE(ColorNear(PixelAt(s, int(inside.x), int(inside.y)), {0, 0, 255, 255}));
    if (box.offsetY >= 1) {
        EXPECT_TRUE(ColorNear(PixelAt(s, c.width / 2, 0), {0, 0, 0, 255}));
    }
    if (box.offsetX >= 1) {
        EXPECT_TRUE(ColorNear(PixelAt(s, 0, c.height / 2), {0, 0, 0, 255}));
    }
    Log::SetEcho(true);
}

INSTANTIATE_TEST_SUITE_P(Shapes, DeviceLetterboxTest,
                         ::testing::Values(OutputCase{1280, 720, {1, 0, 0, 1}},
                                           OutputCase{1280, 1280, {1, 0, 280, 1}},
                                           OutputCase{2560, 720, {1, 640, 0, 1}},
                                           OutputCase{640, 720, {0.5f, 0, 180, 1}},
                                           OutputCase{1000, 1000, {0.78125f, 0, 218.75f, 1}}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace eng::test
