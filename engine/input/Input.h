// Game code's view of the input of the current world: keys this frame, the pointer in canvas
// pixels and in the world (through the main camera), the screen-point-in-rectangle test and the
// current input focus. Everything reads false, zero or nullptr without an InputSystem.
#pragma once
#include <string_view>

#include "engine/core/Math.h"

namespace eng {

class GameObject;
class RectTransform;

class Input {
public:
    static bool GetKeyDown(std::string_view name);
    static Vec2 PointerPosition();
    static bool PointerHeld();
    // The pointer at a depth in front of the main camera (the camera's own z without one).
    static Vec3 PointerWorldPosition(float depth = 0);
    // Whether a screen point (canvas pixels, y down) falls inside the element's rect as drawn.
    static bool RectangleContainsScreenPoint(RectTransform& rect, Vec2 screenPoint);
    static GameObject* CurrentFocus();
};

}  // namespace eng
