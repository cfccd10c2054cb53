// Base of the layout groups: they place this element's active children that have a RectTransform
// inside its rect less the padding, the whole block placed by childAlignment. The group drives
// its children's positions (and sizes): their anchors and anchoredPosition do not count. With
// fitChildren the element's own size grows or shrinks to hold its children (a scrolling list's
// content). RunLayoutGroup makes rows and columns, GridLayoutGroup a grid of equal cells.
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
    void SetPadding(const RectOffset& value);
    Alignment ChildAlignment() const { return childAlignment; }
    void SetChildAlignment(Alignment value);
    bool FitChildren() const { return fitChildren; }
    void SetFitChildren(bool value);

    // One entry per child: where it goes, or nothing for a child the group leaves alone.
    virtual std::vector<std::optional<LayoutPlacement>> Arrange(const UiRect& rect,
                                                                const std::vector<Transform*>& children) const = 0;
    // With fitChildren: sets the sizeDelta of `own` (this element) so that its rect in
    // `parentRect` holds every child.
    virtual void FitOwnSize(RectTransform& own, const UiRect& parentRect) const = 0;

    void OnEnable() override { MarkLayoutDirty(); }
    void OnDisable() override { MarkLayoutDirty(); }

protected:
    void VisitLayout(Fields& f);
    // Tells the canvas that its layout is out of date.
    void MarkLayoutDirty();
    template <class T>
    void Change(T& field, const T& value) {
        if (field == value) return;
        field = value;
        MarkLayoutDirty();
    }

    // The child's RectTransform when the group places it (active, enabled), else nullptr.
    static RectTransform* Placed(Transform* child);
    static std::vector<size_t> PlacedIndices(const std::vector<Transform*>& children);
    // The inner rect (less the padding).
    UiRect Inner(const UiRect& rect) const;
    // Places a block of `size` inside the inner rect by childAlignment: its lower-left corner.
    Vec2 BlockOrigin(const UiRect& inner, Vec2 size) const;
    static LayoutPlacement At(const RectTransform& child, Vec2 min, Vec2 size);
    // Sets the sizeDelta of `own` along one axis so its rect in `parentRect` is `length` long.
    static void SetLength(RectTransform& own, const UiRect& parentRect, bool horizontal, float length);

private:
    RectOffset padding;
    Alignment childAlignment = Alignment::UpperLeft;
    bool fitChildren = false;
};

}  // namespace eng
