// A scrolling list: dragging on it moves its content rect (a child of the viewport, usually
// this element with a RectMask) along the enabled axes, kept so that the content covers the
// viewport: it never scrolls past its first or last line, and content smaller than the viewport
// stays at its top (or left) edge. Presses on buttons inside the list become a scroll once they
// move. verticalNormalizedPosition: 1 at the top, 0 at the bottom.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/UiPointerHandler.h"
#include "engine/ui/UiRect.h"

namespace eng {

class RectTransform;

class ScrollRect : public Component, public UiPointerHandler {
public:
    RectTransform* Content() const { return content.Get(); }
    void SetContent(RectTransform* value) { content = value; }
    bool Vertical() const { return vertical; }
    void SetVertical(bool value) { vertical = value; }
    bool Horizontal() const { return horizontal; }
    void SetHorizontal(bool value) { horizontal = value; }

    float VerticalNormalizedPosition();
    void SetVerticalNormalizedPosition(float value);
    // Moves the content by a screen delta (canvas pixels, y down), then keeps it in bounds.
    void ScrollBy(Vec2 screenDelta);

    bool IsInteractable() const override;
    bool TakesDrag() const override { return true; }
    void OnUiDrag(Vec2, Vec2 delta) override { ScrollBy(delta); }

    void Visit(Fields& f) override;
    void OnLateUpdate() override { Clamp(); }

private:
    struct Extent {
        UiRect view;     // the viewport, in its own space
        UiRect content;  // the content, in the viewport's space
    };
    bool Measure(Extent& out);
    void Clamp();

    Ref<RectTransform> content;
    bool vertical = true;
    bool horizontal = false;
    bool interactable = true;
};

}  // namespace eng
