// Where the logical canvas sits inside the window: the scale and the offset of the letterbox, in
// output pixels, and how many output pixels make one window point (above 1 on high-DPI screens).
// Pointer positions arrive in window points; the canvas is in logical pixels.
#pragma once
#include "engine/core/Math.h"

namespace eng {

// The logical canvas everything is drawn on: 16:9, scaled into the window.
constexpr int kCanvasWidth = 1280;
constexpr int kCanvasHeight = 720;

struct Letterbox {
    float scale = 1;           // output pixels per canvas pixel
    float offsetX = 0;         // left bar width, output pixels
    float offsetY = 0;         // top bar height, output pixels
    float pixelsPerPoint = 1;  // output pixels per window point

    Vec2 WindowToCanvas(Vec2 windowPoint) const;
    Vec2 CanvasToWindow(Vec2 canvasPoint) const;
};

}  // namespace eng
