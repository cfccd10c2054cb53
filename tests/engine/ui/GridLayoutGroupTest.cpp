// Grid layout: cells in rows from the start corner, the column count by constraint, the block
// placed by alignment inside the padding, and a grid that grows to hold its rows.
#include "engine/ui/GridLayoutGroup.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "UiTestSupport.h"

namespace eng::test {
namespace {

const RectSpec kTopLeft{{0, 1}, {0, 1}, {0, 1}, {0, 0}, {320, 220}};

struct GridCase {
    const char* name;
    GridConstraint constraint;
    int count;
    GridCorner corner;
    Alignment alignment;
    Vec2 first, last;  // screen top-left of the first and the fifth cell
};
void PrintTo(const GridCase& c, std::ostream* out) { *out << c.name; }

class GridCases : public ::testing::TestWithParam<GridCase> {};

// A 320 x 220 grid at the canvas's top-left, padding 10, cells 90 x 60 spaced 10: the inner
// rect is 300 wide, so a flexible grid takes three columns.
TEST_P(GridCases, PlaceFiveCells) {
    const GridCase& c = GetParam();
    UiScene ui;
    GameObject& grid = ui.Element("Grid", nullptr, kTopLeft);
    auto& layout = grid.AddComponent<GridLayoutGroup>();
    layout.SetPadding({10, 10, 10, 10});
    layout.SetCellSize({90, 60});
    layout.SetSpacing({10, 10});
    layout.SetConstraint(c.constraint);
    layout.SetConstraintCount(c.count);
    layout.SetStartCorner(c.corner);
    layout.SetChildAlignment(c.alignment);
    std::vector<GameObject*> cells;
    for (int i = 0; i < 5; ++i) cells.push_back(&ui.Element("Cell" + std::to_string(i), &grid, {.size = {30, 30}}));
    EXPECT_TRUE(ScreenRectIs(UiScene::Rect(*cells[0]).ScreenRect(), c.first.x, c.first.y, 90, 60));
    EXPECT_TRUE(ScreenRectIs(UiScene::Rect(*cells[4]).ScreenRect(), c.last.x, c.last.y, 90, 60));
}

INSTANTIATE_TEST_SUITE_P(
    UiGrid, GridCases,
    ::testing::Values(
        GridCase{"FlexibleFitsThreeColumns", GridConstraint::Flexible, 0, GridCorner::UpperLeft, Alignment::UpperLeft,
                 {10, 10}, {110, 80}},
        GridCase{"FixedTwoColumns", GridConstraint::FixedColumnCount, 2, GridCorner::UpperLeft, Alignment::UpperLeft,
                 {10, 10}, {10, 150}},
        GridCase{"FixedOneRowOverflows", GridConstraint::FixedRowCount, 1, GridCorner::UpperLeft, Alignment::UpperLeft,
                 {10, 10}, {410, 10}},
        GridCase{"StartsLowerRight", GridConstraint::Flexible, 0, GridCorner::LowerRight, Alignment::UpperLeft,
                 {210, 80}, {110, 10}},
        // The 290 x 130 block centred in the 300 x 200 inner rect.
        GridCase{"BlockCentred", GridConstraint::Flexible, 0, GridCorner::UpperLeft, Alignment::MiddleCenter,
                 {15, 45}, {115, 115}}),
    [](const ::testing::TestParamInfo<GridCase>& info) { return std::string(info.param.name); });

TEST(UiGridFit, GrowsToHoldItsRows) {
    UiScene ui;
    GameObject& grid = ui.Element("Grid", nullptr, {{0, 1}, {0, 1}, {0, 1}, {0, 0}, {320, 10}});
    auto& layout = grid.AddComponent<GridLayoutGroup>();
    layout.SetPadding({10, 10, 10, 10});
    layout.SetCellSize({90, 60});
    layout.SetSpacing({10, 10});
    layout.SetConstraint(GridConstraint::FixedColumnCount);
    layout.SetConstraintCount(3);
    layout.SetFitChildren(true);
    std::vector<GameObject*> cells;
    for (int i = 0; i < 7; ++i) cells.push_back(&ui.Element("Cell" + std::to_string(i), &grid));
    EXPECT_FLOAT_EQ(UiScene::Rect(grid).Rect().height, 220);  // three rows
    for (int i = 4; i < 7; ++i) cells[static_cast<size_t>(i)]->SetActive(false);
    EXPECT_FLOAT_EQ(UiScene::Rect(grid).Rect().height, 150);  // two rows
    EXPECT_TRUE(ScreenRectIs(UiScene::Rect(*cells[3]).ScreenRect(), 10, 80, 90, 60));
}

}  // namespace
}  // namespace eng::test
