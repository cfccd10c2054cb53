// Text slots: rendering only when the text changes, placement by alignment, wrapping, scripts
// beyond Latin, and boxes with one error line when the font is missing.
#include "engine/render/TextCache.h"

#include <gtest/gtest.h>

#include "RenderTestSupport.h"

namespace eng::test {
namespace {

// Starts inside out, with the minimum huge and the maximum at -1, so the first pixel added sets
// all four sides. Both ends are inclusive, and a maxX still at -1 means that no pixel was added.
struct Bounds {
    int minX = 1 << 30, minY = 1 << 30, maxX = -1, maxY = -1;
    bool Empty() const { return maxX < 0; }
};

// Where pixels differ from the background.
Bounds InkBounds(const SDL_Surface* s) {
    Bounds b;
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x)
            if (!ColorNear(PixelAt(s, x, y), RenderTest::kBackground, 30)) {
                // Only pixels with a channel more than 30 away from the background's 51 get here,
                // that is below 21 or above 81, so the faintest edges of smoothed glyphs do not
                // widen the bounds.
                b.minX = std::min(b.minX, x), b.maxX = std::max(b.maxX, x);
                b.minY = std::min(b.minY, y), b.maxY = std::max(b.maxY, y);
            }
    return b;
}

class TextCacheTest : public RenderTest {
protected:
    TextCache& texts() { return device->Texts(); }
    // Draws a whole frame with this one text, so any ink found in the result comes from it. The
    // default box is the full canvas.
    const SDL_Surface* DrawOnly(TextId id, SDL_FRect box = {0, 0, kCanvasWidth, kCanvasHeight}) {
        Begin();
        device->DrawText(id, box);
        return End();
    }
};

TEST_F(TextCacheTest, RendersOnlyWhenTheTextChanges) {
    TextId id = texts().Create();
    TextStyle style;
    texts().Set(id, "Gold: 100", style);
    EXPECT_EQ(texts().Rasterizations(), 0u);  // nothing until drawn: headless runs pay nothing
    DrawOnly(id);
    EXPECT_EQ(texts().Rasterizations(), 1u);

    // Setting an equal string and style again must not mark the slot as changed, since callers may
    // do so on every frame.
    for (int frame = 0; frame < 5; ++frame) {
        texts().Set(id, "Gold: 100", style);
        DrawOnly(id);
    }
    EXPECT_EQ(texts().Rasterizations(), 1u);

    // Colour and vertical placement apply at draw time.
    style.color = Color(1, 0, 0);
    style.vAlign = VAlign::Bottom;
    texts().Set(id, "Gold: 100", style);
    const SDL_Surface* s = DrawOnly(id);
    EXPECT_EQ(texts().Rasterizations(), 1u);
    Bounds ink = InkBounds(s);
    ASSERT_FALSE(ink.Empty());
    // With a box as tall as the canvas, ink wholly in the lower half shows that the new alignment
    // was used even though the count did not move.
    EXPECT_GT(ink.minY, kCanvasHeight / 2);

    struct Change {
        const char* name;
        std::function<void(std::string&, TextStyle&)> apply;
    };
    // The edits add up, because text and style carry over from one entry to the next. Each step
    // therefore differs from the one before in exactly one property, and a missed property shows
    // under its own name.
    const Change changes[] = {
        {"string", [](std::string& t, TextStyle&) { t = "Gold: 101"; }},
        {"size", [](std::string&, TextStyle& st) { st.size = 32; }},
        {"wrap width", [](std::string&, TextStyle& st) { st.wrapWidth = 60; }},
        {"horizontal alignment", [](std::string&, TextStyle& st) { st.hAlign = HAlign::Center; }},
    };
    std::string text = "Gold: 100";
    // One rendering has already been counted above.
    std::uint64_t expected = 1;
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        change.apply(text, style);
        texts().Set(id, text, style);
        // The second Set and the second draw repeat the first, so each change may cost one
        // rendering and no more.
        texts().Set(id, text, style);
        DrawOnly(id);
        DrawOnly(id);
        EXPECT_EQ(texts().Rasterizations(), ++expected);
    }
}

TEST_F(TextCacheTest, PlacesTextInItsBoxByAlignment) {
    struct Case {
        HAlign h;
        VAlign v;
        float expectX, expectY;  // where the ink centre should be, as a fraction of the box
    };
    // For the 800 x 400 box at (200, 100), Left and Top expect the ink centre near x = 200 + 80 =
    // 280 and y = 100 + 60 = 160. The checks below allow a tenth of the box each way, 80 and 40
    // pixels.
    const Case cases[] = {
        {HAlign::Left, VAlign::Top, 0.1f, 0.15f},     {HAlign::Center, VAlign::Middle, 0.5f, 0.5f},
        {HAlign::Right, VAlign::Bottom, 0.9f, 0.85f}, {HAlign::Right, VAlign::Top, 0.9f, 0.15f},
    };
    const SDL_FRect box{200, 100, 800, 400};
    TextId id = texts().Create();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.h) << ", " << int(c.v));
        texts().Set(id, "Wave 3", {.size = 40, .hAlign = c.h, .vAlign = c.v});
        Bounds ink = InkBounds(DrawOnly(id, box));
        ASSERT_FALSE(ink.Empty());
        // The box does not start at the canvas origin, so text placed without the box offset fails
        // here or at the centre checks.
        EXPECT_GE(ink.minX, box.x);
        EXPECT_LE(ink.maxX, box.x + box.w);
        EXPECT_GE(ink.minY, box.y);
        EXPECT_LE(ink.maxY, box.y + box.h);
        EXPECT_NEAR((ink.minX + ink.maxX) * 0.5f, box.x + box.w * c.expectX, box.w * 0.1f);
        EXPECT_NEAR((ink.minY + ink.maxY) * 0.5f, box.y + box.h * c.expectY, box.h * 0.1f);
    }
}

TEST_F(TextCacheTest, WrapsAtTheWidthAndAtLineBreaks) {
    TextId one = texts().Create(), wrapped = texts().Create(), broken = texts().Create();
    const std::string words = "Защитите башни до последней волны";  // UTF-8, Cyrillic
    texts().Set(one, words, {.size = 24});
    texts().Set(wrapped, words, {.size = 24, .wrapWidth = 200});
    texts().Set(broken, "Kuleler\nİyi şanslar, ğüç", {.size = 24});  // Turkish, explicit break
    // Sizes are asked for with no frame drawn, so measuring must work on its own.
    Vec2 line = texts().Size(one), box = texts().Size(wrapped), two = texts().Size(broken);
    // Shows that the words do not fit into 200 pixels on one line; without this the wrapping
    // checks below could pass with nothing wrapped.
    EXPECT_GT(line.x, 200);
    EXPECT_LE(box.x, 200);
    EXPECT_GE(box.y, 2 * line.y);
    // The two-line text is given a tenth of slack, since its height need not be exactly twice that
    // of the single line.
    EXPECT_GE(two.y, 2 * line.y * 0.9f);
    EXPECT_GT(two.x, 0);
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(TextCacheTest, EmptyAndReleasedTextsDrawNothing) {
    TextId empty = texts().Create();
    texts().Set(empty, "", {});
    EXPECT_TRUE(InkBounds(DrawOnly(empty)).Empty());
    EXPECT_EQ(texts().Size(empty).x, 0);

    TextId gone = texts().Create();
    texts().Set(gone, "Old", {});
    texts().Release(gone);
    EXPECT_FALSE(texts().Exists(gone));
    // Setting a released id must neither bring it back nor log an error.
    texts().Set(gone, "Still here?", {});
    EXPECT_TRUE(InkBounds(DrawOnly(gone)).Empty());

    TextId reused = texts().Create();  // same slot, new generation: the old id stays dead
    EXPECT_NE(reused, gone);
    EXPECT_FALSE(texts().Exists(gone));
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(TextCacheTest, MissingFontLogsOnceAndDrawsBoxes) {
    const std::string font = File("NoSuchFont.ttf");
    // Nothing was written at this path, so opening the font has to fail.
    texts().SetFontPath(font);
    TextId a = texts().Create(), b = texts().Create();
    texts().Set(a, "Hi", {.size = 40, .color = Color(1, 1, 0)});
    texts().Set(b, "Привет", {.size = 20});
    Begin();
    device->DrawText(a, {0, 0, 400, 100});
    device->DrawText(b, {0, 200, 400, 100});
    Bounds ink = InkBounds(End());
    ASSERT_FALSE(ink.Empty());
    // The boxes cover y from 0 to 100 and from 200 to 300. Ink above 100 can only come from the
    // first text and ink below 200 only from the second.
    EXPECT_LT(ink.minY, 100);
    EXPECT_GT(ink.maxY, 200);  // both texts show as boxes
    // A third draw with the font still missing must not add a second error line.
    DrawOnly(a);

    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors()[0].find(font), std::string::npos) << log.Errors()[0];
    EXPECT_EQ(texts().Rasterizations(), 0u);

    texts().SetFontPath(TextCache::kDefaultFontPath);  // a good font brings real text back
    // The text is not set again: changing the font path alone must make the existing slot render.
    DrawOnly(a);
    EXPECT_EQ(texts().Rasterizations(), 1u);
}

}  // namespace
}  // namespace eng::test
