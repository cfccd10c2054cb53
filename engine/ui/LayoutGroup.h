// Base of the layout groups: lays out the active children that have a RectTransform in a row
// (HorizontalLayoutGroup, left to right) or a column (VerticalLayoutGroup, top to bottom) inside
// this element's rect less the padding, `spacing` apart, the whole run placed by childAlignment.
// A child's size is its sizeDelta, unless the group controls that axis: along the run the
// children then share the room equally, across it they fill it. The group drives its children's
// positions: their anchors and anchoredPosition do not count. With fitChildren the element's
// own length along the run grows or shrinks to hold its children (a scrolling list's content).
#pragma once
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Alignment.h"
#include "engine/ui/RectOffset.h"
#include "engine/ui/UiRect.h"

namespace eng {

class RectTransform;
class Transform;

struct LayoutPlacement {
    Vec2 size;
    Vec2 pivotPosition;  // in the group's space
};

class LayoutGroup : public Component {
public:
    const RectOffset& Padding() const { return padding; }
    void SetPadding(const RectOffset& value) { padding = value; }
    float Spacing() const { return spacing; }
    void SetSpacing(float value) { spacing = value; }
    Alignment ChildAlignment() const { return childAlignment; }
    void SetChildAlignment(Alignment value) { childAlignment = value; }
    bool ChildControlWidth() const { return childControlWidth; }
    void SetChildControlWidth(bool value) { childControlWidth = value; }
    bool ChildControlHeight() const { return childControlHeight; }
    void SetChildControlHeight(bool value) { childControlHeight = value; }
    bool FitChildren() const { return fitChildren; }
    void SetFitChildren(bool value) { fitChildren = value; }
    bool Horizontal() const { return horizontal; }

    // One entry per child: where it goes, or nothing for a child the group leaves alone.
    std::vector<std::optional<LayoutPlacement>> Arrange(const UiRect& rect, const std::vector<Transform*>& children) const;
    // With fitChildren: sets the sizeDelta of `own` (this element) along the run so that its
    // rect in `parentRect` holds every child.
    void FitOwnSize(RectTransform& own, const UiRect& parentRect) const;

protected:
    explicit LayoutGroup(bool horizontal) : horizontal(horizontal) {}
    void VisitLayout(Fields& f);

private:
    bool horizontal;
    RectOffset padding;
    float spacing = 0;
    Alignment childAlignment = Alignment::UpperLeft;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool fitChildren = false;
};

}  // namespace eng
