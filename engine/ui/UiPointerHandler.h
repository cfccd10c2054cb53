// An interface element that reacts to the pointer (buttons, sliders, scrolling lists). The input
// layer finds the topmost raycast-target graphic under a press and gives the press to the nearest
// handler at or above it; that handler then gets the drags and the release, and a click when the
// release lands on it again. Points are canvas pixels, y down.
#pragma once
#include "engine/core/Math.h"

namespace eng {

class UiPointerHandler {
public:
    virtual ~UiPointerHandler() = default;

    // Reacts now: enabled, its own flag on, and no non-interactable canvas group above it.
    virtual bool IsInteractable() const = 0;
    // Moves of the held pointer go to this handler; else they may pass to a dragging ancestor.
    virtual bool TakesDrag() const { return false; }

    virtual void OnUiPress(Vec2 screen) {}
    virtual void OnUiDrag(Vec2 screen, Vec2 delta) {}
    virtual void OnUiRelease(Vec2 screen) {}
    virtual void OnUiClick() {}
};

}  // namespace eng
