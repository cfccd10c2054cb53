// The rectangle of an interface element inside its parent's, next to the object's Transform.
// Interface space is y up, in canvas pixels: anchorMin/anchorMax are fractions of the parent's
// rect (equal anchors pin a point, apart they stretch), sizeDelta is the size beyond the anchors'
// span, anchoredPosition moves the pivot from the anchors' reference point, and pivot is the
// point of the rect that sits there (and that scale and rotation turn about).
//
// The canvas lays its elements out every frame (and whenever a rect is asked for): each element's
// Transform local position becomes its pivot's offset from the parent's pivot, so its world
// position is where it shows. Moving the Transform in code moves anchoredPosition alike; the
// Transform's scale and z rotation scale and turn the element and its children when drawn.
#pragma once
#include <SDL_rect.h>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Affine2.h"
#include "engine/ui/UiRect.h"

namespace eng {

class RectTransform : public Component {
public:
    Vec2 AnchorMin() const { return anchorMin; }
    void SetAnchorMin(Vec2 v) { anchorMin = v; }
    Vec2 AnchorMax() const { return anchorMax; }
    void SetAnchorMax(Vec2 v) { anchorMax = v; }
    Vec2 Pivot() const { return pivot; }
    void SetPivot(Vec2 v) { pivot = v; }
    Vec2 AnchoredPosition() const { return anchoredPosition; }
    void SetAnchoredPosition(Vec2 v) { anchoredPosition = v; }
    Vec2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(Vec2 v) { sizeDelta = v; }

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

private:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition;
    Vec2 sizeDelta{100, 100};

    Vec2 size;
    Vec2 writtenPosition;  // the Transform local position the last layout wrote
    bool placed = false;
};

}  // namespace eng
