// Drawing through the render device: sprite placement, rotation, flips, fills, tint and blink;
// rects; PNG screenshots; rendering on demand; and the window back end on SDL's dummy driver.
#include "engine/render/RenderDevice.h"

#include <gtest/gtest.h>

#include <vector>

#include "RenderTestSupport.h"
#include "engine/render/WindowRenderDevice.h"

namespace eng::test {
namespace {

// G is what a sample shows where the sprite leaves the canvas bare, so it must match the colour
// that Begin() clears to.
constexpr SDL_Color R{255, 0, 0, 255}, B{0, 0, 255, 255}, G{51, 51, 51, 255}, W{255, 255, 255, 255};

struct Sample {
    int x, y;
    SDL_Color color;
};

struct SpriteCase {
    const char* name;
    SpriteDraw draw;
    std::vector<Sample> samples;
};

// Starts each case from the same rectangle, x 100 to 300 and y 100 to 200, so that a case states
// only what it changes.
SpriteDraw With(std::function<void(SpriteDraw&)> change) {
    SpriteDraw d;
    d.dst = {100, 100, 200, 100};
    change(d);
    return d;
}

// Samples along the middle row: left quarter, left of centre, right of centre, right quarter.
std::vector<Sample> Row(SDL_Color a, SDL_Color b, SDL_Color c, SDL_Color d) {
    // The samples sit in the middle of each quarter, 25 pixels from the nearest quarter line, so
    // filtering at the red-blue seam or a fill's edge does not reach them.
    return {{125, 150, a}, {175, 150, b}, {225, 150, c}, {275, 150, d}};
}

class SpriteDrawTest : public RenderTest {};

// Fills cut the rectangle as seen on screen: a flipped sprite filled from the left keeps its left
// half, which now shows blue. Blink mixes towards white, so half blink turns red into 255, 128,
// 128. Half alpha over the background gives 0.5 * 255 + 0.5 * 51 = 153 for red and about 26 for
// the other channels.
TEST_F(SpriteDrawTest, PlacementRotationFlipFillTintAndBlink) {
    // Left half red, right half blue.
    WritePng(File("halves.png"), 8, 8, [](int x, int) { return x < 4 ? R : B; });
    TextureId id = device->Textures().Load(File("halves.png"));

    // A quarter turn about the centre (200, 150) makes the sprite cover x 150 to 250 and y 50 to
    // 250, with its left, red half on top. About the corner (100, 100) it covers x 0 to 100 and y
    // 100 to 300. In both cases the G sample lies where the unturned sprite would have been.
    const SpriteCase cases[] = {
        {"as drawn", With([](SpriteDraw&) {}), Row(R, R, B, B)},
        {"flipped", With([](SpriteDraw& d) { d.flipX = true; }), Row(B, B, R, R)},
        {"half turn", With([](SpriteDraw& d) { d.angle = 180; }), Row(B, B, R, R)},
        {"quarter turn clockwise about the centre", With([](SpriteDraw& d) { d.angle = 90; }),
         {{200, 75, R}, {200, 225, B}, {125, 150, G}}},
        {"quarter turn about the top-left corner", With([](SpriteDraw& d) { d.angle = 90; d.pivot = {0, 0}; }),
         {{50, 150, R}, {50, 250, B}, {150, 150, G}}},
        {"half filled from the left",
         With([](SpriteDraw& d) { d.fill = Fill::FromLeft; d.fillAmount = 0.5f; }), Row(R, R, G, G)},
        {"half filled from the right",
         With([](SpriteDraw& d) { d.fill = Fill::FromRight; d.fillAmount = 0.5f; }), Row(G, G, B, B)},
        {"flipped, half filled from the left",
         With([](SpriteDraw& d) { d.fill = Fill::FromLeft; d.fillAmount = 0.5f; d.flipX = true; }),
         Row(B, B, G, G)},
        {"empty fill", With([](SpriteDraw& d) { d.fill = Fill::FromLeft; d.fillAmount = 0; }), Row(G, G, G, G)},
        {"half filled from the bottom",
         With([](SpriteDraw& d) { d.fill = Fill::FromBottom; d.fillAmount = 0.5f; }),
         {{125, 112, G}, {125, 188, R}, {275, 188, B}}},
        {"quarter filled from the top",
         With([](SpriteDraw& d) { d.fill = Fill::FromTop; d.fillAmount = 0.25f; }),
         {{125, 112, R}, {125, 150, G}}},
        {"darkened", With([](SpriteDraw& d) { d.tint = Color(0.5f, 0.5f, 0.5f); }),
         Row({128, 0, 0}, {128, 0, 0}, {0, 0, 128}, {0, 0, 128})},
        {"half transparent", With([](SpriteDraw& d) { d.tint = Color(1, 1, 1, 0.5f); }),
         Row({153, 26, 26}, {153, 26, 26}, {26, 26, 153}, {26, 26, 153})},
        {"full blink", With([](SpriteDraw& d) { d.blink = 1; }), Row(W, W, W, W)},
        {"half blink", With([](SpriteDraw& d) { d.blink = 0.5f; }),
         Row({255, 128, 128}, {255, 128, 128}, {128, 128, 255}, {128, 128, 255})},
        {"blink of an invisible sprite", With([](SpriteDraw& d) { d.blink = 1; d.tint.a = 0; }), Row(G, G, G, G)},
        {"blink keeps to the fill",
         With([](SpriteDraw& d) { d.blink = 1; d.fill = Fill::FromLeft; d.fillAmount = 0.5f; }), Row(W, W, G, G)},
    };
    for (const SpriteCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case has a frame of its own, so pixels from the case before cannot satisfy its
        // samples.
        Begin();
        device->DrawSprite(id, c.draw);
        const SDL_Surface* s = End();
        for (const Sample& p : c.samples) {
            SCOPED_TRACE(testing::Message() << "at " << p.x << ", " << p.y);
            EXPECT_TRUE(ColorNear(PixelAt(s, p.x, p.y), p.color));
        }
    }
    EXPECT_TRUE(log.Errors().empty());
}

// The software device draws turned and flipped sprites from cached copies: they land where SDL's
// own turning puts them, and a second frame makes no new copies.
TEST_F(SpriteDrawTest, TurnedCopiesMatchSdlsTurningAndAreReused) {
    // An arrow: red shaft, blue head, transparent rows above and below.
    WritePng(File("arrow.png"), 64, 32, [](int x, int y) -> SDL_Color {
        // Rows 0, 1, 30 and 31 are clear, so the shaft's long edges lie inside the texture and
        // filtering fades them out in both renderers.
        Uint8 a = y < 2 || y > 29 ? 0 : 255;
        // The head starts at x = 44 and narrows to the right: at x = 60 only rows 13 to 19 are
        // opaque. Its colour differs from the shaft's, so a wrong flip or half turn changes large
        // areas.
        return x < 44 ? SDL_Color{220, 40, 40, a} : SDL_Color{40, 40, 220, std::abs(y - 16) < 64 - x ? a : Uint8(0)};
    });
    TextureId id = device->Textures().Load(File("arrow.png"));
    // The reference picture: the same sprites drawn by SDL's own software renderer on a surface
    // the size of the canvas.
    SDL_Surface* refSurface = SDL_CreateRGBSurfaceWithFormat(0, kCanvasWidth, kCanvasHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* ref = SDL_CreateSoftwareRenderer(refSurface);
    SDL_Surface* arrow = IMG_Load(File("arrow.png").c_str());
    SDL_Texture* refTexture = SDL_CreateTextureFromSurface(ref, arrow);
    // The texture has its own copy of the pixels, so the surface can go.
    SDL_FreeSurface(arrow);
    // Blending is needed for the arrow's clear rows and for the sprites drawn at half alpha.
    SDL_SetTextureBlendMode(refTexture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(refTexture, SDL_ScaleModeLinear);
    SDL_SetRenderDrawColor(ref, kBackground.r, kBackground.g, kBackground.b, 255);
    SDL_RenderClear(ref);

    std::vector<SpriteDraw> draws;
    // The remainders by 2, 3, 4, 5 and 6 mix pivots, flips, sizes and alpha over a grid of 8
    // columns and 5 rows. No two of the 40 angles are equal, even after taking off full turns, so
    // no two sprites can share a turned copy. Sprite 0 has angle 0 but is flipped both ways, so it
    // needs a copy as well.
    for (int i = 0; i < 40; ++i) {
        SpriteDraw d;
        float scale = 0.75f + (i % 4) * 0.5f;
        d.dst = {60.0f + (i % 8) * 150, 60.0f + (i / 8) * 130, 64 * scale, 32 * scale};
        d.angle = i * 23.0f;
        d.flipX = i % 3 == 0;
        d.flipY = i % 5 == 0;
        d.pivot = i % 2 ? Vec2{0.5f, 0.5f} : Vec2{0.1f, 0.9f};
        d.tint = Color(1, 1, 1, i % 6 == 0 ? 0.5f : 1.0f);
        draws.push_back(d);
        // The pivot is a fraction of the rectangle, but SDL wants pixels from its top-left corner.
        // Sprite 1 is 80 x 40 with pivot 0.5, 0.5, which gives 40, 20.
        SDL_FPoint centre{d.pivot.x * d.dst.w, d.pivot.y * d.dst.h};
        // The alpha belongs to the texture, not to the draw call, so it is set again before each
        // copy; 128 matches the tint's 0.5.
        SDL_SetTextureAlphaMod(refTexture, i % 6 == 0 ? 128 : 255);
        SDL_RenderCopyExF(ref, refTexture, nullptr, &d.dst, d.angle, &centre,
                          static_cast<SDL_RendererFlip>((d.flipX ? SDL_FLIP_HORIZONTAL : 0) | (d.flipY ? SDL_FLIP_VERTICAL : 0)));
    }
    // SDL queues render commands; without the flush refSurface might not hold the sprites when its
    // pixels are read below.
    SDL_RenderFlush(ref);
    // Two warm-up frames: after them the count must be one copy per sprite, so the second frame
    // added none.
    for (int frame = 0; frame < 2; ++frame) {
        Begin();
        for (const SpriteDraw& d : draws) device->DrawSprite(id, d);
        End();
    }
    ASSERT_NE(device->Rotations(), nullptr);
    std::uint64_t made = device->Rotations()->Made();
    EXPECT_EQ(made, draws.size());
    Begin();
    for (const SpriteDraw& d : draws) device->DrawSprite(id, d);
    const SDL_Surface* got = End();
    EXPECT_EQ(device->Rotations()->Made(), made);

    // Edges differ by filtering; a misplaced or mis-turned sprite differs over its whole area.
    int wrong = 0;
    // Every pixel is compared, with a wide tolerance of 48, so that small differences in filtering
    // do not count as wrong.
    for (int y = 0; y < kCanvasHeight; ++y)
        for (int x = 0; x < kCanvasWidth; ++x)
            if (!ColorNear(PixelAt(got, x, y), PixelAt(refSurface, x, y), 48)) ++wrong;
    EXPECT_LT(wrong, 1500);  // a pixel off all round would be some 11,000
    // The renderer goes first because it draws into refSurface. Destroying it also frees
    // refTexture.
    SDL_DestroyRenderer(ref);
    SDL_FreeSurface(refSurface);
}

class ScreenshotTest : public RenderTest {};

TEST_F(ScreenshotTest, WritesThePngOfTheCanvas) {
    std::string path = File("shot.png");
    // The request only stores the path; the picture is written as part of the next frame, so it is
    // made before Begin().
    device->RequestScreenshot(path);
    Begin();
    device->FillRect({100, 100, 200, 100}, Color(1, 0.5f, 0));
    device->DrawRect({400, 100, 100, 100}, Color(0, 1, 0));
    device->EndFrame();

    EXPECT_TRUE(log.Contains("Screenshot written: " + path));
    SDL_Surface* png = IMG_Load(path.c_str());
    // Asserted because the lines below read through the pointer.
    ASSERT_NE(png, nullptr) << IMG_GetError();
    EXPECT_EQ(png->w, kCanvasWidth);
    EXPECT_EQ(png->h, kCanvasHeight);
    EXPECT_TRUE(ColorNear(PixelAt(png, 150, 150), {255, 128, 0, 255}));
    EXPECT_TRUE(ColorNear(PixelAt(png, 50, 50), kBackground));
    EXPECT_TRUE(ColorNear(PixelAt(png, 400, 150), {0, 255, 0, 255}));  // outline
    EXPECT_TRUE(ColorNear(PixelAt(png, 450, 150), kBackground));        // not filled
    SDL_FreeSurface(png);
}

TEST_F(ScreenshotTest, UnwritablePathIsAnErrorAndRenderingGoesOn) {
    std::string path = File("no/such/folder/shot.png");
    // The parent folders do not exist, so the file cannot be created.
    device->RequestScreenshot(path);
    Begin();
    device->EndFrame();
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors()[0].find(path), std::string::npos);

    // The failed request is not retried every frame; the next one works.
    device->RequestScreenshot(File("later.png"));
    Begin();
    device->EndFrame();
    EXPECT_EQ(log.Errors().size(), 1u);
    EXPECT_TRUE(std::filesystem::exists(File("later.png")));
}

TEST_F(ScreenshotTest, SoftwareDeviceRendersOnlyOnDemand) {
    EXPECT_FALSE(device->FrameWanted());
    device->RequestScreenshot(File("a.png"));
    EXPECT_TRUE(device->FrameWanted());
    Begin();
    device->EndFrame();
    // EndFrame used up the request, so the device is idle again without being told.
    EXPECT_FALSE(device->FrameWanted());
    device->SetRenderOnDemand(false);
    EXPECT_TRUE(device->FrameWanted());
}

// The window back end on SDL's dummy video driver: no display needed.
TEST(WindowRenderDeviceTest, OpensDrawsAndScreenshotsWithoutADisplay) {
    Log::SetEcho(false);
    LogCapture log;
    // Must come before Create, which opens the video driver. The override priority also beats a
    // driver chosen through the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
    {
        // The inner block destroys the device before the driver hint is reset below.
        auto device = WindowRenderDevice::Create("test", 1280, 720);
        ASSERT_NE(device, nullptr) << (log.Errors().empty() ? "" : log.Errors()[0]);
        EXPECT_NE(device->Window(), nullptr);
        // Unlike the software device, a window wants frames without a screenshot request.
        EXPECT_TRUE(device->FrameWanted());
        Letterbox box = device->CurrentLetterbox();
        EXPECT_FLOAT_EQ(box.scale, 1);
        EXPECT_FLOAT_EQ(box.pixelsPerPoint, 1);

        std::string path = (std::filesystem::temp_directory_path() /
                            ("swarm_render_window_" + std::to_string(getpid()) + ".png")).string();
        device->RequestScreenshot(path);
        device->BeginFrame(Color(0, 0, 0));
        // Only the left half is filled, so the sample at x = 100 is green and the one at x = 1000
        // shows the clear colour.
        device->FillRect({0, 0, 640, 720}, Color(0, 1, 0));
        device->EndFrame();
        SDL_Surface* png = IMG_Load(path.c_str());
        ASSERT_NE(png, nullptr) << IMG_GetError();
        EXPECT_EQ(png->w, 1280);
        EXPECT_EQ(png->h, 720);
        EXPECT_TRUE(ColorNear(PixelAt(png, 100, 100), {0, 255, 0, 255}));
        EXPECT_TRUE(ColorNear(PixelAt(png, 1000, 100), {0, 0, 0, 255}));
        SDL_FreeSurface(png);
        std::filesystem::remove(path);
    }
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    Log::SetEcho(true);
}

}  // namespace
}  // namespace eng::test
