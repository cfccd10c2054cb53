// Layout groups: rows and columns with padding, spacing, child alignment and controlled child
// sizes; inactive children skipped; a group that fits its own length to its children.
#include "engine/ui/LayoutGroup.h"

#include <gtest/gtest.h>

#include <vector>

#include "UiTestSupport.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace eng::test {
namespace {

// A child's rect in the group's space (lower-left origin: the group's pivot is its corner).
UiRect InGroup(GameObject& child) {
    UiRect r = UiScene::Rect(child).Rect();
    Vec3 at = child.GetTransform().LocalPosition();
    return {r.x + at.x, r.y + at.y, r.width, r.height};
}

struct GroupCase {
    const char* name;
    bool horizontal;
    Alignment alignment;
    bool controlWidth, controlHeight;
    std::vector<UiRect> expected;  // the two children
};

TEST(UiLayoutGroups, RowsAndColumns) {
    // A 300 x 100 group; padding 10 left and right, 5 top and bottom; spacing 10; children of
    // 50 x 20 and 60 x 30.
    const GroupCase cases[] = {
        {"row, upper left", true, Alignment::UpperLeft, false, false, {{10, 75, 50, 20}, {70, 65, 60, 30}}},
        {"row, middle centre", true, Alignment::MiddleCenter, false, false, {{90, 40, 50, 20}, {150, 35, 60, 30}}},
        {"row sharing the room, lower right", true, Alignment::LowerRight, true, true,
         {{10, 5, 135, 90}, {155, 5, 135, 90}}},
        {"column, upper left", false, Alignment::UpperLeft, false, false, {{10, 75, 50, 20}, {10, 35, 60, 30}}},
        {"column filling the width, lower centre", false, Alignment::LowerCenter, true, false,
         {{10, 45, 280, 20}, {10, 5, 280, 30}}},
        {"column, middle right", false, Alignment::MiddleRight, false, false, {{240, 60, 50, 20}, {230, 20, 60, 30}}},
    };
    for (const GroupCase& c : cases) {
        UiScene ui;
        GameObject& group = ui.Element("Group", nullptr, {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {300, 100}});
        RunLayoutGroup& layout = c.horizontal ? static_cast<RunLayoutGroup&>(group.AddComponent<HorizontalLayoutGroup>())
                                           : group.AddComponent<VerticalLayoutGroup>();
        layout.SetPadding({10, 10, 5, 5});
        layout.SetSpacing(10);
        layout.SetChildAlignment(c.alignment);
        layout.SetChildControlWidth(c.controlWidth);
        layout.SetChildControlHeight(c.controlHeight);
        // Anchors and positions of laid-out children do not count.
        GameObject& a = ui.Element("a", &group, {{1, 1}, {1, 1}, {0.5f, 0.5f}, {500, 500}, {50, 20}});
        GameObject& hidden = ui.Element("hidden", &group, {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {99, 99}});
        hidden.SetActive(false);
        GameObject& b = ui.Element("b", &group, {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {60, 30}});
        EXPECT_EQ(InGroup(a), c.expected[0]) << c.name;
        EXPECT_EQ(InGroup(b), c.expected[1]) << c.name;
    }
}

TEST(UiLayoutGroups, FitChildrenGrowsTheGroupAlongItsRun) {
    UiScene ui;
    // A list hanging from the top of the canvas, as wide as it.
    GameObject& list = ui.Element("List", nullptr, {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0}});
    auto& layout = list.AddComponent<VerticalLayoutGroup>();
    layout.SetPadding({0, 0, 10, 10});
    layout.SetSpacing(5);
    layout.SetFitChildren(true);
    std::vector<GameObject*> rows;
    for (int i = 0; i < 3; ++i) rows.push_back(&ui.Element("row" + std::to_string(i), &list, {{}, {}, {0, 0}, {}, {100, 40}}));
    EXPECT_FLOAT_EQ(UiScene::Rect(list).Rect().height, 150);
    EXPECT_TRUE(ScreenRectIs(UiScene::Rect(*rows[2]).ScreenRect(), 0, 100, 100, 40));

    rows[1]->SetActive(false);
    EXPECT_FLOAT_EQ(UiScene::Rect(list).Rect().height, 105);
}

}  // namespace
}  // namespace eng::test
