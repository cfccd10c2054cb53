// The orthographic 2D camera: maps world metres (y up) to canvas pixels (y down) and back.
// Its height always spans the canvas; the canvas aspect fixes the visible width.
#pragma once
#include "engine/core/Math.h"
#include "engine/render/Letterbox.h"

namespace eng {

class Camera {
public:
    Vec2 position;          // world point at the canvas centre
    float halfHeight = 5;   // metres from the centre to the top edge

    float PixelsPerMetre() const;
    Vec2 WorldToCanvas(Vec2 world) const;
    Vec2 CanvasToWorld(Vec2 canvas) const;
    // Pointer input: a window point through the letterbox into the world, and back.
    Vec2 ScreenToWorld(Vec2 windowPoint, const Letterbox& letterbox) const;
    Vec2 WorldToScreen(Vec2 world, const Letterbox& letterbox) const;
};

}  // namespace eng
