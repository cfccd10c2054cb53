// The rectangle of an interface element inside its parent's, next to the object's Transform.
// Interface space is y up, in canvas pixels: anchorMin/anchorMax are fractions of the parent's
// rect (equal anchors pin a point, apart they stretch), sizeDelta is the size beyond the anchors'
// span, anchoredPosition moves the pivot from the anchors' reference point, and pivot is the
// point of the rect that sits there (and that scale and rotation turn about).
//
// A preset ("preset": "top-left", "stretch", ...) sets anchors and pivot in one field, so most
// elements need only a preset, a size and an offset; fields authored beside it win.
//
// The canvas lays its elements out when something changed (a field here or in a layout group,
// an element moved, added, removed, reordered, shown or hidden), before it is drawn or a rect is
// asked for: each element's Transform local position becomes its pivot's offset from the
// parent's pivot, so its world position is where it shows. Moving the Transform in code moves
// anchoredPosition alike; the Transform's scale and z rotation scale and turn the element and
// its children when drawn.
#pragma once
#include <SDL_rect.h>

#include <cstdint>

#include "engine/content/Fields.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Affine2.h"
#include "engine/ui/UiRect.h"

namespace eng {

class Canvas;

// Anchors and pivot at a point of the parent's rect (the pivot on that point, so
// anchoredPosition is the offset from that corner or edge), or stretched along one or both axes
// (the stretched axes' sizeDelta becomes 0: the element fills that span).
enum class RectPreset {
    None,
    Center, TopLeft, Top, TopRight, Left, Right, BottomLeft, Bottom, BottomRight,
    Stretch,                            // both axes
    StretchTop, StretchBottom,          // full width, along the top or bottom edge
    StretchLeft, StretchRight,          // full height, along the left or right edge
    StretchHorizontal, StretchVertical, // full width or full height, through the centre
};

class RectTransform : public Component {
public:
    Vec2 AnchorMin() const { return anchorMin; }
    void SetAnchorMin(Vec2 v) { Change(anchorMin, v); }
    Vec2 AnchorMax() const { return anchorMax; }
    void SetAnchorMax(Vec2 v) { Change(anchorMax, v); }
    Vec2 Pivot() const { return pivot; }
    void SetPivot(Vec2 v) { Change(pivot, v); }
    Vec2 AnchoredPosition() const { return anchoredPosition; }
    void SetAnchoredPosition(Vec2 v) { Change(anchoredPosition, v); }
    Vec2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(Vec2 v) { Change(sizeDelta, v); }
    void SetPreset(RectPreset preset);

    // The outermost enabled canvas above (or on) this element, kept until the element's
    // transform changes (a reparent always does); nullptr outside any canvas.
    Canvas* OwningCanvas();
    // Tells the owning canvas that its layout is out of date.
    void MarkLayoutDirty();

    // The layout maths: this element's rect, in the parent's space, inside the parent's rect.
    UiRect RectIn(const UiRect& parentRect) const;

    // The element's rect in its own space (origin at the pivot), laid out now.
    UiRect Rect();
    // Laid out now: the map from this element's own space to canvas pixels (y down), the
    // rect's bounding box there, and whether a screen point falls inside the rect. Outside any
    // canvas (or in a world-space canvas with no camera) the element is unplaced: y is only
    // flipped.
    Affine2 ToScreen();
    SDL_FRect ScreenRect();
    bool ContainsScreenPoint(Vec2 screen);

    // For the layout pass. The rect and size it last gave this element:
    UiRect LaidOutRect() const { return UiRect{-pivot.x * size.x, -pivot.y * size.y, size.x, size.y}; }
    Vec2 LaidOutSize() const { return size; }
    // Takes a move of the Transform made in code since the last layout into anchoredPosition.
    void AbsorbMoves();
    // Places the element: its size and its pivot's position in the parent's space (written to
    // the Transform's local position when it differs).
    void ApplyLayout(Vec2 newSize, Vec2 pivotPosition);
    // The size alone (canvas roots, which their canvas places).
    void ApplySize(Vec2 newSize) { size = newSize; }

    void Visit(Fields& f) override;
    void OnEnable() override { MarkLayoutDirty(); }
    void OnDisable() override { MarkLayoutDirty(); }

private:
    void ApplyPreset(RectPreset preset);
    void Change(Vec2& field, Vec2 value) {
        if (field.x == value.x && field.y == value.y) return;
        field = value;
        MarkLayoutDirty();
    }

    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition;
    Vec2 sizeDelta{100, 100};

    Vec2 size;
    Vec2 writtenPosition;  // the Transform local position the last layout wrote
    bool placed = false;

    Ref<Canvas> canvasCache;
    std::uint64_t canvasCacheVersion = 0;
    bool canvasCached = false;
};

}  // namespace eng

SWARM_ENUM_NAMES(eng::RectPreset, {eng::RectPreset::Center, "center"}, {eng::RectPreset::TopLeft, "top-left"},
                 {eng::RectPreset::Top, "top"}, {eng::RectPreset::TopRight, "top-right"},
                 {eng::RectPreset::Left, "left"}, {eng::RectPreset::Right, "right"},
                 {eng::RectPreset::BottomLeft, "bottom-left"}, {eng::RectPreset::Bottom, "bottom"},
                 {eng::RectPreset::BottomRight, "bottom-right"}, {eng::RectPreset::Stretch, "stretch"},
                 {eng::RectPreset::StretchTop, "stretch-top"}, {eng::RectPreset::StretchBottom, "stretch-bottom"},
                 {eng::RectPreset::StretchLeft, "stretch-left"}, {eng::RectPreset::StretchRight, "stretch-right"},
                 {eng::RectPreset::StretchHorizontal, "stretch-horizontal"},
                 {eng::RectPreset::StretchVertical, "stretch-vertical"});
