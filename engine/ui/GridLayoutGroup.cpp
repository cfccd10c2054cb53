/*
 * Places children in equal cells. Cells turns a child count and a width into columns and rows;
 * Arrange uses it to position the children that Placed accepts, and FitOwnSize uses it to size the
 * element around them. Arrange only returns placements, while FitOwnSize writes the element's own
 * sizeDelta.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/content/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace eng {

SWARM_COMPONENT(GridLayoutGroup);

void GridLayoutGroup::Visit(Fields& f) {
    VisitLayout(f);
    f.Field("cellSize", cellSize);
    f.Field("spacing", spacing);
    f.Field("constraint", constraint);
    f.Field("constraintCount", constraintCount);
    f.Field("startCorner", startCorner);
}

Vec2 GridLayoutGroup::Cells(size_t count, float width) const {
    if (count == 0) return {};
    const int n = static_cast<int>(count), fixed = std::max(1, constraintCount);
    int columns = 1;
    switch (constraint) {
        case GridConstraint::Flexible: {
            float pitch = cellSize.x + spacing.x;
            // The last column has no spacing after it, so one spacing is added to the width before
            // dividing: width 320 with cells of 100 and spacing 10 gives 330 / 110 = 3. The small
            // term keeps an exact fit from rounding down to 2. A pitch of zero or less can't be
            // divided by, so everything goes in one row.
            columns = pitch > 0 ? static_cast<int>(std::floor((width + spacing.x) / pitch + 1e-4f)) : n;
            break;
        }
        case GridConstraint::FixedColumnCount: columns = fixed; break;
        // Rounds up so the children need no more than `fixed` rows: 7 children in 3 rows take (7 +
        // 2) / 3 = 3 columns.
        case GridConstraint::FixedRowCount: columns = (n + fixed - 1) / fixed; break;
    }
    // A width too narrow for one cell still gets a column, which also keeps the division below
    // valid. Capping at n makes the block only as wide as its children, so it aligns by what is
    // really there.
    columns = std::clamp(columns, 1, n);
    return {static_cast<float>(columns), static_cast<float>((n + columns - 1) / columns)};
}

std::vector<std::optional<LayoutPlacement>> GridLayoutGroup::Arrange(const UiRect& rect,
                                                                     const std::vector<Transform*>& children) const {
    std::vector<std::optional<LayoutPlacement>> out(children.size());
    std::vector<size_t> laid = PlacedIndices(children);
    if (laid.empty()) return out;
    const UiRect inner = Inner(rect);
    const Vec2 cells = Cells(laid.size(), inner.width);
    const int columns = static_cast<int>(cells.x), rows = static_cast<int>(cells.y);
    const Vec2 block{cells.x * cellSize.x + (cells.x - 1) * spacing.x, cells.y * cellSize.y + (cells.y - 1) * spacing.y};
    const Vec2 origin = BlockOrigin(inner, block);
    const bool fromRight = startCorner == GridCorner::UpperRight || startCorner == GridCorner::LowerRight;
    const bool fromTop = startCorner == GridCorner::UpperLeft || startCorner == GridCorner::UpperRight;
    for (size_t k = 0; k < laid.size(); ++k) {
        int column = static_cast<int>(k) % columns, row = static_cast<int>(k) / columns;
        if (fromRight) column = columns - 1 - column;
        if (fromTop) row = rows - 1 - row;  // rows count up from the bottom (y up)
        Vec2 min{origin.x + column * (cellSize.x + spacing.x), origin.y + row * (cellSize.y + spacing.y)};
        // k counts placed children only, so laid[k] leads back to the child's own index; skipped
        // children keep an empty entry.
        out[laid[k]] = At(*Placed(children[laid[k]]), min, cellSize);
    }
    return out;
}

void GridLayoutGroup::FitOwnSize(RectTransform& own, const UiRect& parentRect) const {
    if (!FitChildren()) return;
    const auto& kids = own.GetTransform().Children();
    size_t count = static_cast<size_t>(std::count_if(kids.begin(), kids.end(), [](Transform* t) { return Placed(t); }));
    const RectOffset& pad = Padding();
    if (constraint == GridConstraint::FixedRowCount) {
        float columns = Cells(count, 0).x;
        SetLength(own, parentRect, true, pad.left + pad.right + std::max(0.0f, columns * (cellSize.x + spacing.x) - spacing.x));
        return;
    }
    // The rows depend on the width, so that is worked out first and only the height is written.
    float width = own.RectIn(parentRect).width - pad.left - pad.right;
    float rows = Cells(count, width).y;
    // Takes off the spacing after the last row. With no children this would be minus one spacing,
    // so it is held at 0 and the padding alone remains.
    SetLength(own, parentRect, false, pad.top + pad.bottom + std::max(0.0f, rows * (cellSize.y + spacing.y) - spacing.y));
}

}  // namespace eng
