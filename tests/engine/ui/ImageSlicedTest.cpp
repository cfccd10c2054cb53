// Sliced images: corners keep their size, edges and centre stretch, borders shrink when the rect
// is smaller than they are, a fill keeps the end caps; and a small panel made of presets, a grid
// and sliced images, drawn to a screenshot.
#include <gtest/gtest.h>

#include <string>

#include "../render/RenderTestSupport.h"
#include "UiTestSupport.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace eng::test {
namespace {

const SDL_Color kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255}, kBlack{0, 0, 0, 255};

class SlicedImageTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        // 30 x 30: 10 px red corners, green edges, a blue centre.
        WritePng(File("frame.png"), 30, 30, [](int x, int y) {
            bool edgeX = x < 10 || x >= 20, edgeY = y < 10 || y >= 20;
            return edgeX && edgeY ? kRed : edgeX || edgeY ? kGreen : kBlue;
        });
        ui = std::make_unique<UiScene>();
        render = ui->world.AddSystem(std::make_unique<RenderSystem>(device.get()));
    }
    void TearDown() override {
        ui.reset();
        RenderTest::TearDown();
    }
    Image& Frame(Vec2 size, ImageType type = ImageType::Sliced) {
        GameObject& o = ui->Element("Frame", nullptr, {.size = size});
        UiScene::Rect(o).SetPreset(RectPreset::TopLeft);
        auto& image = o.AddComponent<Image>();
        image.SetSprite(File("frame.png"));
        image.SetType(type);
        image.SetBorder({10, 10, 10, 10});
        return image;
    }
    const SDL_Surface* Draw() {
        render->DrawFrame(ui->world);
        return device->Surface();
    }

    std::unique_ptr<UiScene> ui;
    RenderSystem* render = nullptr;
};

TEST_F(SlicedImageTest, CornersKeepTheirSize) {
    Frame({200, 100});
    const SDL_Surface* s = Draw();
    EXPECT_TRUE(ColorNear(PixelAt(s, 4, 4), kRed));
    EXPECT_TRUE(ColorNear(PixelAt(s, 195, 95), kRed));
    EXPECT_TRUE(ColorNear(PixelAt(s, 100, 4), kGreen)) << "top edge stretched";
    EXPECT_TRUE(ColorNear(PixelAt(s, 4, 50), kGreen)) << "left edge stretched";
    EXPECT_TRUE(ColorNear(PixelAt(s, 15, 15), kBlue)) << "the corner ends at 10 px";
    EXPECT_TRUE(ColorNear(PixelAt(s, 100, 50), kBlue));
    EXPECT_TRUE(ColorNear(PixelAt(s, 205, 50), kBlack)) << "nothing outside the rect";
}

TEST_F(SlicedImageTest, SimpleImageStretchesTheCorners) {
    Frame({200, 100}, ImageType::Simple);
    EXPECT_TRUE(ColorNear(PixelAt(Draw(), 15, 15), kRed));
}

TEST_F(SlicedImageTest, BordersShrinkInASmallRect) {
    Frame({16, 16});
    const SDL_Surface* s = Draw();
    for (int at : {2, 6, 10, 13}) EXPECT_TRUE(ColorNear(PixelAt(s, at, at), kRed)) << at;
}

TEST_F(SlicedImageTest, FillKeepsTheEndCaps) {
    Image& bar = Frame({200, 40});
    bar.SetFillMethod(Fill::FromLeft);
    bar.SetFillAmount(0.5f);
    const SDL_Surface* s = Draw();
    EXPECT_TRUE(ColorNear(PixelAt(s, 95, 4), kRed)) << "the right cap sits at the fill's end";
    EXPECT_TRUE(ColorNear(PixelAt(s, 50, 20), kBlue));
    EXPECT_TRUE(ColorNear(PixelAt(s, 150, 20), kBlack));
}

// A centred sliced panel, a title along its top, a grid of six cells filling the rest less a
// margin, and a sliced button at its bottom-right corner.
TEST_F(SlicedImageTest, PanelScreenshot) {
    GameObject& panel = ui->Element("Panel", nullptr, {.size = {600, 400}});
    UiScene::Rect(panel).SetPreset(RectPreset::Center);
    Image& frame = panel.AddComponent<Image>();
    frame.SetSprite(File("frame.png"));
    frame.SetType(ImageType::Sliced);
    frame.SetBorder({10, 10, 10, 10});

    GameObject& title = ui->Element("Title", &panel);
    RectTransform& titleRect = UiScene::Rect(title);
    titleRect.SetPreset(RectPreset::StretchTop);
    titleRect.SetSizeDelta({-40, 60});
    titleRect.SetAnchoredPosition({0, -15});
    Text& text = title.AddComponent<Text>();
    text.SetText("Bestiary");
    text.SetAlignment(Alignment::MiddleCenter);
    text.SetBestFit(true);
    text.SetMaxSize(48);

    GameObject& grid = ui->Element("Grid", &panel);
    RectTransform& gridRect = UiScene::Rect(grid);
    gridRect.SetPreset(RectPreset::Stretch);
    gridRect.SetSizeDelta({-60, -160});
    auto& layout = grid.AddComponent<GridLayoutGroup>();
    layout.SetCellSize({160, 90});
    layout.SetSpacing({20, 20});
    layout.SetChildAlignment(Alignment::MiddleCenter);
    for (int i = 0; i < 6; ++i)
        ui->Element("Cell" + std::to_string(i), &grid).AddComponent<Image>().SetColor({0.9f, 0.7f, 0.1f, 1});

    GameObject& button = ui->Element("Button", &panel, {.position = {-20, 20}, .size = {140, 50}});
    UiScene::Rect(button).SetPreset(RectPreset::BottomRight);
    Image& face = button.AddComponent<Image>();
    face.SetSprite(File("frame.png"));
    face.SetType(ImageType::Sliced);
    face.SetBorder({10, 10, 10, 10});
    face.SetColor({0.5f, 1, 0.5f, 1});

    device->RequestScreenshot(File("panel.png"));
    render->DrawFrame(ui->world);
    SDL_Surface* shot = IMG_Load(File("panel.png").c_str());
    ASSERT_NE(shot, nullptr);
    SDL_Surface* s = SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(shot);
    // The panel spans 340..940 x 160..560: red corners, blue inside.
    EXPECT_TRUE(ColorNear(PixelAt(s, 344, 164), kRed));
    EXPECT_TRUE(ColorNear(PixelAt(s, 935, 555), kRed));
    EXPECT_TRUE(ColorNear(PixelAt(s, 640, 250), kBlue));
    // Three columns of 160 x 90 cells in the 540 x 240 grid rect (370..910 x 240..480),
    // centred: the block is 520 x 200, so the first cell starts at (380, 260).
    SDL_Color cell{230, 179, 26, 255};
    EXPECT_TRUE(ColorNear(PixelAt(s, 385, 265), cell));
    EXPECT_TRUE(ColorNear(PixelAt(s, 895, 455), cell));
    EXPECT_TRUE(ColorNear(PixelAt(s, 550, 265), kBlue)) << "spacing between cells";
    // The button: 140 x 50, 20 px in from the panel's bottom-right corner.
    EXPECT_TRUE(ColorNear(PixelAt(s, 782, 492), {128, 0, 0, 255}, 6));
    EXPECT_TRUE(ColorNear(PixelAt(s, 850, 515), {0, 0, 128, 255}, 6));
    // The title's glyphs are white on the blue panel, inside its rect (360..920 x 175..235).
    int glyphs = 0;
    for (int y = 160; y < 250; ++y)
        for (int x = 340; x < 940; ++x)
            if (PixelAt(s, x, y).r > 200 && PixelAt(s, x, y).g > 200) {
                ++glyphs;
                EXPECT_TRUE(x >= 360 && x < 920 && y >= 175 && y < 235) << x << ", " << y;
            }
    EXPECT_GT(glyphs, 100);
    EXPECT_GT(text.DrawnSize(), 30);
    SDL_FreeSurface(s);
}

}  // namespace
}  // namespace eng::test
