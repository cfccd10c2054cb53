// Sprite loading: PNG and SVG through SDL_image, one texture per path, and a visible placeholder
// with one error line for a file that is missing or not an image.
#include "engine/render/TextureCache.h"

#include <gtest/gtest.h>

#include "RenderTestSupport.h"

namespace eng::test {
namespace {

class TextureCacheTest : public RenderTest {};

TEST_F(TextureCacheTest, LoadsPngAndSvgOncePerPath) {
    WritePng(File("ball.png"), 6, 4, [](int, int) { return SDL_Color{0, 255, 0, 255}; });
    WriteFile(File("bar.svg"),
              "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"40\" height=\"20\">"
              "<rect width=\"40\" height=\"20\" fill=\"#0000ff\"/></svg>");
    TextureCache& cache = device->Textures();
    TextureId png = cache.Load(File("ball.png"));
    TextureId svg = cache.Load(File("bar.svg"));
    EXPECT_EQ(cache.Load(File("ball.png")), png);
    EXPECT_NE(png, svg);
    EXPECT_EQ(cache.Count(), 2u);
    ASSERT_NE(cache.Get(png), nullptr);
    EXPECT_EQ(cache.Get(png)->width, 6);
    EXPECT_EQ(cache.Get(png)->height, 4);
    EXPECT_EQ(cache.Get(svg)->width, 40);
    EXPECT_EQ(cache.Get(svg)->height, 20);
    EXPECT_FALSE(cache.Get(svg)->placeholder);
    EXPECT_TRUE(log.Errors().empty());

    Begin();
    device->DrawSprite(png, {.dst = {0, 0, 60, 40}});
    device->DrawSprite(svg, {.dst = {100, 0, 80, 40}});
    const SDL_Surface* s = End();
    EXPECT_TRUE(ColorNear(PixelAt(s, 30, 20), {0, 255, 0, 255}));
    EXPECT_TRUE(ColorNear(PixelAt(s, 140, 20), {0, 0, 255, 255}));
}

TEST_F(TextureCacheTest, MissingOrGarbledFileGivesOneErrorAndACheckerPlaceholder) {
    WriteFile(File("garbled.png"), "this is not an image");
    for (const char* name : {"missing.png", "garbled.png", "missing.svg"}) {
        SCOPED_TRACE(name);
        log.Clear();
        std::string path = File(name);
        TextureId id = device->Textures().Load(path);
        device->Textures().Load(path);  // cached: no second error
        ASSERT_EQ(log.Errors().size(), 1u);
        EXPECT_NE(log.Errors()[0].find(path), std::string::npos) << log.Errors()[0];
        const Texture* t = device->Textures().Get(id);
        ASSERT_NE(t, nullptr);
        EXPECT_TRUE(t->placeholder);
        EXPECT_EQ(t->width, TextureCache::kPlaceholderSize);

        Begin();
        device->DrawSprite(id, {.dst = {0, 0, 64, 64}});
        const SDL_Surface* s = End();
        EXPECT_TRUE(ColorNear(PixelAt(s, 4, 4), {255, 0, 255, 255}));
        EXPECT_TRUE(ColorNear(PixelAt(s, 12, 4), {0, 0, 0, 255}));
        EXPECT_TRUE(ColorNear(PixelAt(s, 12, 12), {255, 0, 255, 255}));
    }
}

TEST_F(TextureCacheTest, NoTextureDrawsNothing) {
    Begin();
    device->DrawSprite(TextureId{}, {.dst = {0, 0, 64, 64}});
    device->DrawSprite(TextureId{99}, {.dst = {0, 0, 64, 64}});
    EXPECT_TRUE(ColorNear(PixelAt(End(), 10, 10), kBackground));
    EXPECT_EQ(device->Textures().Get(TextureId{99}), nullptr);
}

}  // namespace
}  // namespace eng::test
