// Lays out the children in a row (HorizontalLayoutGroup, left to right) or a column
// (VerticalLayoutGroup, top to bottom), `spacing` apart. A child's size is its sizeDelta, unless
// the group controls that axis: along the run the children then share the room equally, across
// it they fill it. With fitChildren the element's length along the run holds its children.
#pragma once
#include "engine/ui/LayoutGroup.h"

namespace eng {

class RunLayoutGroup : public LayoutGroup {
public:
    float Spacing() const { return spacing; }
    void SetSpacing(float value) { Change(spacing, value); }
    bool ChildControlWidth() const { return childControlWidth; }
    void SetChildControlWidth(bool value) { Change(childControlWidth, value); }
    bool ChildControlHeight() const { return childControlHeight; }
    void SetChildControlHeight(bool value) { Change(childControlHeight, value); }
    bool Horizontal() const { return horizontal; }

    std::vector<std::optional<LayoutPlacement>> Arrange(const UiRect& rect,
                                                        const std::vector<Transform*>& children) const override;
    void FitOwnSize(RectTransform& own, const UiRect& parentRect) const override;

protected:
    explicit RunLayoutGroup(bool horizontal) : horizontal(horizontal) {}
    void VisitRun(Fields& f);

private:
    bool horizontal;
    float spacing = 0;
    bool childControlWidth = false;
    bool childControlHeight = false;
};

}  // namespace eng
