// Lays out the children in a grid of equal cells (card rows, bestiary cells): cellSize each,
// spacing apart, filled row by row from the start corner. The constraint sets the columns:
// Flexible fits as many as the width allows, FixedColumnCount and FixedRowCount take
// constraintCount columns or rows. The grid's block sits in the padded rect by childAlignment.
// With fitChildren the element's height holds its rows (with FixedRowCount: its width holds its
// columns).
#pragma once
#include "engine/content/Fields.h"
#include "engine/ui/LayoutGroup.h"

namespace eng {

enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };
enum class GridCorner { UpperLeft, UpperRight, LowerLeft, LowerRight };

class GridLayoutGroup : public LayoutGroup {
public:
    Vec2 CellSize() const { return cellSize; }
    void SetCellSize(Vec2 value) { Change(cellSize, value); }
    Vec2 Spacing() const { return spacing; }
    void SetSpacing(Vec2 value) { Change(spacing, value); }
    GridConstraint Constraint() const { return constraint; }
    void SetConstraint(GridConstraint value) { Change(constraint, value); }
    int ConstraintCount() const { return constraintCount; }
    void SetConstraintCount(int value) { Change(constraintCount, value); }
    GridCorner StartCorner() const { return startCorner; }
    void SetStartCorner(GridCorner value) { Change(startCorner, value); }

    // Columns and rows that `count` children take in a rect `width` wide (inner, less padding).
    Vec2 Cells(size_t count, float width) const;

    std::vector<std::optional<LayoutPlacement>> Arrange(const UiRect& rect,
                                                        const std::vector<Transform*>& children) const override;
    void FitOwnSize(RectTransform& own, const UiRect& parentRect) const override;
    void Visit(Fields& f) override;

private:
    Vec2 cellSize{100, 100};
    Vec2 spacing;
    GridConstraint constraint = GridConstraint::Flexible;
    int constraintCount = 2;
    GridCorner startCorner = GridCorner::UpperLeft;
};

}  // namespace eng

SWARM_ENUM_NAMES(eng::GridConstraint, {eng::GridConstraint::Flexible, "Flexible"},
                 {eng::GridConstraint::FixedColumnCount, "FixedColumnCount"},
                 {eng::GridConstraint::FixedRowCount, "FixedRowCount"});
SWARM_ENUM_NAMES(eng::GridCorner, {eng::GridCorner::UpperLeft, "UpperLeft"}, {eng::GridCorner::UpperRight, "UpperRight"},
                 {eng::GridCorner::LowerLeft, "LowerLeft"}, {eng::GridCorner::LowerRight, "LowerRight"});
