// The scrolling list: vertical drags move the content, clamped to its ends; a press on a button
// in the list that moves becomes a scroll and clicks nothing; the normalized position.
#include "engine/ui/ScrollRect.h"

#include <gtest/gtest.h>

#include <vector>

#include "UiTestSupport.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace eng::test {
namespace {

struct ScrollRectTest : ::testing::Test {
    UiScene ui;
    InputSystem& input = *ui.world.AddSystem(std::make_unique<InputSystem>());
    // A 200 x 100 viewport at the centre (screen y 310..410) holding five rows of 40.
    GameObject& view = ui.Element("View", nullptr, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}});
    GameObject& content = ui.Element("Content", &view, {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0}});
    ScrollRect& scroll = view.AddComponent<ScrollRect>();
    int clicks = 0;

    void SetUp() override {
        view.AddComponent<Image>();
        view.AddComponent<RectMask>();
        scroll.SetContent(&UiScene::Rect(content));
        auto& layout = content.AddComponent<VerticalLayoutGroup>();
        layout.SetFitChildren(true);
        layout.SetChildControlWidth(true);
        for (int i = 0; i < 5; ++i) {
            GameObject& row = ui.Element("Row" + std::to_string(i), &content, {{}, {}, {0.5f, 0.5f}, {}, {0, 40}});
            row.AddComponent<Image>();
            row.AddComponent<Button>().onClick.AddListener([this] { ++clicks; });
        }
    }
    void Drag(Vec2 from, float dy) {
        input.InjectPress(from);
        for (int i = 1; i <= 4; ++i) input.InjectMove({from.x, from.y + dy * i / 4});
        input.InjectRelease({from.x, from.y + dy});
        ui.world.StepFrames(1);
    }
    float Offset() { return UiScene::Rect(content).AnchoredPosition().y; }
};

TEST_F(ScrollRectTest, DragsScrollWithinTheContent) {
    EXPECT_FLOAT_EQ(UiScene::Rect(content).Rect().height, 200);
    EXPECT_FLOAT_EQ(scroll.VerticalNormalizedPosition(), 1);
    Drag({640, 400}, -60);  // upwards on screen: the rows move up
    EXPECT_FLOAT_EQ(Offset(), 60);
    EXPECT_NEAR(scroll.VerticalNormalizedPosition(), 0.4f, 1e-5);
    Drag({640, 400}, -200);
    EXPECT_FLOAT_EQ(Offset(), 100) << "the last row stops at the bottom edge";
    Drag({640, 320}, 500);
    EXPECT_FLOAT_EQ(Offset(), 0) << "the first row stops at the top edge";
    EXPECT_EQ(clicks, 0);

    scroll.SetVerticalNormalizedPosition(0);
    EXPECT_FLOAT_EQ(Offset(), 100);
}

TEST_F(ScrollRectTest, TapsClickRowsAndRowsOutsideTheViewportAreNotHit) {
    input.InjectPress({640, 330});  // row 0: screen y 310..350
    ui.world.StepFrames(1);
    input.InjectRelease({640, 332});
    ui.world.StepFrames(1);
    EXPECT_EQ(clicks, 1);
    input.InjectPress({640, 430});  // row 3 lies there, below the viewport
    ui.world.StepFrames(1);
    input.InjectRelease({640, 430});
    ui.world.StepFrames(1);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollRectTest, ShortContentStaysAtTheTop) {
    for (int i = 1; i < 5; ++i) ui.world.Find("Canvas/View/Content/Row" + std::to_string(i))->SetActive(false);
    UiScene::Rect(content).SetAnchoredPosition({0, -30});
    ui.world.StepFrames(1);
    EXPECT_FLOAT_EQ(Offset(), 0);
    Drag({640, 330}, -50);
    EXPECT_FLOAT_EQ(Offset(), 0);
}

}  // namespace
}  // namespace eng::test
