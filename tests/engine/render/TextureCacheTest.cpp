// Sprite loading: PNG and SVG through SDL_image, one texture per path, and a visible placeholder
// with one error line for a file that is missing or not an image.
#include "engine/render/TextureCache.h"

#include <gtest/gtest.h>

#include "RenderTestSupport.h"
#include "engine/render/ImagePrefetch.h"
#include "engine/render/Sprite.h"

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

// A sprite that declares more than ImageFile::kMaxSide on a side is refused before it is
// decoded (a 23,171-pixel square SVG crashes the rasterizer); one that declares nothing but
// decodes too large is dropped. Each gets the checker and one error line naming the file.
TEST_F(TextureCacheTest, HugeSpritesAreRefusedBeforeDecoding) {
    auto svg = [](const std::string& attributes, const std::string& body = "<rect width=\"10\" height=\"10\"/>") {
        return "<svg xmlns=\"http://www.w3.org/2000/svg\" " + attributes + ">" + body + "</svg>";
    };
    // A PNG header that declares 100000 x 1 pixels; nothing after it needs to be valid.
    std::string png("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\x01\x86\xa0\0\0\0\x01\x08\x06\0\0\0", 29);
    struct Case {
        const char* name;
        std::string text;
        const char* why;
    };
    const Case cases[] = {
        {"square.svg", svg("width=\"23171\" height=\"23171\""), "declares 23171 x 23171 pixels"},
        {"inches.svg", svg("width=\"50in\" height=\"1in\""), "declares 4800 x 96 pixels"},
        {"viewbox.svg", svg("viewBox=\"0 0 100000 10\""), "declares 100000 x 10 pixels"},
        {"header.png", png, "declares 100000 x 1 pixels"},
        {"undeclared.svg", svg("", "<rect width=\"5000\" height=\"10\"/>"), "decodes to 5000 x 10 pixels"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.Clear();
        WriteFile(File(c.name), c.text);
        TextureId id = device->Textures().Load(File(c.name));
        ASSERT_EQ(log.Errors().size(), 1u);
        EXPECT_NE(log.Errors()[0].find(File(c.name)), std::string::npos) << log.Errors()[0];
        EXPECT_NE(log.Errors()[0].find(c.why), std::string::npos) << log.Errors()[0];
        EXPECT_NE(log.Errors()[0].find("at most 4096 x 4096"), std::string::npos) << log.Errors()[0];
        EXPECT_TRUE(device->Textures().Get(id)->placeholder);
    }
    // At the cap the sprite loads.
    log.Clear();
    WriteFile(File("wide.svg"), svg("width=\"4096\" height=\"2\""));
    const Texture* wide = device->Textures().Get(device->Textures().Load(File("wide.svg")));
    EXPECT_FALSE(wide->placeholder);
    EXPECT_EQ(wide->width, 4096);
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(TextureCacheTest, NoTextureDrawsNothing) {
    Begin();
    device->DrawSprite(TextureId{}, {.dst = {0, 0, 64, 64}});
    device->DrawSprite(TextureId{99}, {.dst = {0, 0, 64, 64}});
    EXPECT_TRUE(ColorNear(PixelAt(End(), 10, 10), kBackground));
    EXPECT_EQ(device->Textures().Get(TextureId{99}), nullptr);
}

// A windowed game decodes sprites on the load worker as their assets are made; the first load of
// the texture takes that surface, and a file that did not decode still gets its one error line
// (on the main thread) and the placeholder.
TEST_F(TextureCacheTest, PrefetchedSpritesAreTakenDecodedAndTheirErrorsStillShow) {
    WriteFile(File("pre.svg"),
              "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"30\" height=\"10\">"
              "<rect width=\"30\" height=\"10\" fill=\"#ff0000\"/></svg>");
    ImagePrefetch::SetEnabled(true);
    std::shared_ptr<Sprite> good = AssetLoader<Sprite>::Load(File("pre.svg"));
    std::shared_ptr<Sprite> bad = AssetLoader<Sprite>::Load(File("absent.svg"));
    ImagePrefetch::SetEnabled(false);
    ASSERT_TRUE(good && bad);
    EXPECT_EQ(ImagePrefetch::Pending(), 2u);
    EXPECT_TRUE(log.Errors().empty());  // the worker logs nothing

    const Texture* t = device->Textures().Get(device->Textures().Load(good->file));
    EXPECT_FALSE(t->placeholder);
    EXPECT_EQ(t->width, 30);
    EXPECT_EQ(t->height, 10);
    const Texture* missing = device->Textures().Get(device->Textures().Load(bad->file));
    EXPECT_TRUE(missing->placeholder);
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors()[0].find("absent.svg"), std::string::npos);
    EXPECT_EQ(ImagePrefetch::Pending(), 0u);

    Begin();
    device->DrawSprite(device->Textures().Load(good->file), {.dst = {0, 0, 60, 20}});
    EXPECT_TRUE(ColorNear(PixelAt(End(), 30, 10), {255, 0, 0, 255}));
}

}  // namespace
}  // namespace eng::test
