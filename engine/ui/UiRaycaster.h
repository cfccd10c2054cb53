// Finds what the pointer hits on the interface: the topmost graphic that is a raycast target,
// under a canvas group that blocks raycasts and inside every mask above it, and the pointer
// handler at or above it. Overlay canvases are above world-space ones; within a canvas, later
// in drawing order is above.
#pragma once
#include <optional>

#include "engine/core/Math.h"

namespace eng {

class Component;
class GameObject;
class Graphic;
class UiPointerHandler;
class World;

struct UiHit {
    GameObject* object = nullptr;  // the graphic's object
    Graphic* graphic = nullptr;
    UiPointerHandler* handler = nullptr;  // nullptr: the graphic only blocks
    Component* handlerComponent = nullptr;
};

class UiRaycaster {
public:
    // `screen` in canvas pixels, y down.
    static std::optional<UiHit> Raycast(const World& world, Vec2 screen);
};

}  // namespace eng
