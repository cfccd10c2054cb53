// Orthographic mapping between world metres and canvas pixels.
#include "engine/render/Camera.h"

#include <algorithm>

namespace eng {

namespace {
// A zero or negative half-height from bad data would divide by zero or mirror the world.
constexpr float kMinHalfHeight = 0.001f;
}  // namespace

float Camera::PixelsPerMetre() const {
    return kCanvasHeight / (2.0f * std::max(halfHeight, kMinHalfHeight));
}

Vec2 Camera::WorldToCanvas(Vec2 world) const {
    float ppm = PixelsPerMetre();
    return {kCanvasWidth * 0.5f + (world.x - position.x) * ppm,
            kCanvasHeight * 0.5f - (world.y - position.y) * ppm};
}

Vec2 Camera::CanvasToWorld(Vec2 canvas) const {
    float ppm = PixelsPerMetre();
    return {position.x + (canvas.x - kCanvasWidth * 0.5f) / ppm,
            position.y - (canvas.y - kCanvasHeight * 0.5f) / ppm};
}

Vec2 Camera::ScreenToWorld(Vec2 windowPoint, const Letterbox& letterbox) const {
    return CanvasToWorld(letterbox.WindowToCanvas(windowPoint));
}

Vec2 Camera::WorldToScreen(Vec2 world, const Letterbox& letterbox) const {
    return letterbox.CanvasToWindow(WorldToCanvas(world));
}

}  // namespace eng
