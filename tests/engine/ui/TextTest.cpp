// Text widgets: drawn inside their rect, rendered once and kept while the string stays the same,
// nothing rendered before the first draw, colour changes for free, and slots given back.
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include "../render/RenderTestSupport.h"
#include "UiTestSupport.h"
#include "engine/render/RenderSystem.h"

namespace eng::test {
namespace {

class TextWidgetTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        ui = std::make_unique<UiScene>();
        render = ui->world.AddSystem(std::make_unique<RenderSystem>(device.get()));
        GameObject& label = ui->Element("Gold", nullptr, {{0, 1}, {0, 1}, {0, 1}, {20, -20}, {300, 60}});
        text = &label.AddComponent<Text>();
        text->SetFontSize(32);
    }
    void TearDown() override {
        ui.reset();
        RenderTest::TearDown();
    }
    std::uint64_t Rasterizations() const { return device->Texts().Rasterizations(); }
    void Draw() { render->DrawFrame(ui->world); }

    std::unique_ptr<UiScene> ui;
    RenderSystem* render = nullptr;
    Text* text = nullptr;
};

TEST_F(TextWidgetTest, UnchangedTextCostsNoRasterization) {
    text->SetText("Gold: 250");
    ui->world.StepFrames(5);  // headless frames draw nothing
    EXPECT_EQ(Rasterizations(), 0u);
    Draw();
    EXPECT_EQ(Rasterizations(), 1u);
    text->SetText("Gold: 250");
    text->SetColor(Color(1, 0.8f, 0));
    Draw();
    Draw();
    EXPECT_EQ(Rasterizations(), 1u);
    text->SetText("Gold: 260");
    Draw();
    EXPECT_EQ(Rasterizations(), 2u);

    // The glyphs land inside the rect (x 20..320, y 20..80) and nowhere else; with no camera
    // the screen is cleared to black.
    const SDL_Surface* s = device->Surface();
    int inside = 0, outside = 0;
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 400; ++x) {
            if (ColorNear(PixelAt(s, x, y), {0, 0, 0, 255}, 10)) continue;
            bool in = x >= 20 && x < 320 && y >= 20 && y < 80;
            ++(in ? inside : outside);
        }
    EXPECT_GT(inside, 50);
    EXPECT_EQ(outside, 0);
}

// Pixels drawn off the black background inside and outside the label's rect (x 20..320,
// y 20..80 until resized).
struct Ink {
    int inside = 0, outside = 0;
};
Ink InkAround(const SDL_Surface* s, const SDL_FRect& rect) {
    Ink ink;
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 700; ++x) {
            if (ColorNear(PixelAt(s, x, y), {0, 0, 0, 255}, 10)) continue;
            bool in = x >= rect.x && x < rect.x + rect.w && y >= rect.y && y < rect.y + rect.h;
            ++(in ? ink.inside : ink.outside);
        }
    return ink;
}

TEST_F(TextWidgetTest, BestFitShrinksUntilTheWrappedTextFits) {
    text->SetBestFit(true);
    text->SetMinSize(8);
    text->SetMaxSize(60);
    text->SetText("Scarab queen: armoured, slow, summons larvae when hurt");
    Draw();
    const int longSize = text->DrawnSize();
    EXPECT_GT(longSize, 8);
    EXPECT_LT(longSize, 32);
    Ink ink = InkAround(device->Surface(), {20, 20, 300, 60});
    EXPECT_GT(ink.inside, 50);
    EXPECT_EQ(ink.outside, 0);

    // Unchanged: no measuring, no rendering.
    std::uint64_t measured = Rasterizations();
    Draw();
    Draw();
    EXPECT_EQ(Rasterizations(), measured);
    EXPECT_EQ(text->DrawnSize(), longSize);

    // A taller box fits a larger size; a short text the largest that fits its height.
    UiScene::Rect(text->GetGameObject()).SetSizeDelta({600, 240});
    Draw();
    EXPECT_GT(Rasterizations(), measured);
    EXPECT_GT(text->DrawnSize(), longSize);
    EXPECT_EQ(InkAround(device->Surface(), {20, 20, 600, 240}).outside, 0);
    UiScene::Rect(text->GetGameObject()).SetSizeDelta({300, 60});
    text->SetText("Go");
    Draw();
    EXPECT_GT(text->DrawnSize(), 32);
    EXPECT_LE(text->DrawnSize(), 60);
    EXPECT_EQ(InkAround(device->Surface(), {20, 20, 300, 60}).outside, 0);
}

TEST_F(TextWidgetTest, BestFitKeepsTheMinimumWhenNothingFits) {
    text->SetBestFit(true);
    text->SetMinSize(20);
    text->SetMaxSize(40);
    text->SetText(std::string(400, 'W'));
    Draw();
    EXPECT_EQ(text->DrawnSize(), 20);
}

TEST_F(TextWidgetTest, DestroyedTextGivesItsSlotBack) {
    text->SetText("Wave 3");
    Draw();
    ui->world.Destroy(text->GetGameObject());
    ui->world.StepFrames(1);
    // A fresh slot reuses the freed one: its first text renders as new.
    TextId reused = device->Texts().Create();
    EXPECT_EQ(reused.index, 0u);
}

}  // namespace
}  // namespace eng::test
