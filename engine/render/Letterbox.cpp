// Window point <-> canvas pixel through the letterbox.
#include "engine/render/Letterbox.h"

namespace eng {

Vec2 Letterbox::WindowToCanvas(Vec2 windowPoint) const {
    return {(windowPoint.x * pixelsPerPoint - offsetX) / scale,
            (windowPoint.y * pixelsPerPoint - offsetY) / scale};
}

Vec2 Letterbox::CanvasToWindow(Vec2 canvasPoint) const {
    return {(canvasPoint.x * scale + offsetX) / pixelsPerPoint,
            (canvasPoint.y * scale + offsetY) / pixelsPerPoint};
}

}  // namespace eng
