// The scene's camera: an orthographic view centred on its object's position, halfHeight metres
// from the centre to the top edge of the 1280 x 720 canvas, cleared to its background colour.
// The first enabled one in scene order (roots in creation order, depth first) is the main camera.
// Screen points are canvas pixels, y down (what the input layer reports).
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Camera.h"

namespace eng {

class World;

class CameraView : public Component {
public:
    static CameraView* Main(const World& world);
    // The main camera of the current world, or nullptr.
    static CameraView* Main();

    float HalfHeight() const { return halfHeight; }
    void SetHalfHeight(float value) { halfHeight = value; }
    Color BackgroundColor() const { return backgroundColor; }
    void SetBackgroundColor(Color value) { backgroundColor = value; }

    // The view as it stands now (position from the transform).
    Camera GetCamera() const;
    Vec2 ScreenToWorld(Vec2 screen) const { return GetCamera().CanvasToWorld(screen); }
    // A screen point with a depth (z) in front of the camera: the world point at that depth.
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Vec2 WorldToScreen(Vec3 world) const { return GetCamera().WorldToCanvas(world.XY()); }

    void Visit(Fields& f) override;

private:
    float halfHeight = 5;
    Color backgroundColor{0.2f, 0.2f, 0.2f, 1};
};

}  // namespace eng
