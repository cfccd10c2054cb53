// The walks of an interface tree. The layout pass lays out each element inside its parent
// (anchors, or the parent's layout group), once per change of the canvas (see Canvas). The visit
// walk goes from a canvas down, depth first in sibling order (the drawing order), works out
// where each laid-out element lands on screen and hands it to a visitor with what it inherits.
// Drawing, pointer hits and rect queries all go through them, so they agree on every element.
#pragma once
#include <SDL_rect.h>

#include <functional>
#include <optional>

#include "engine/ui/UiNode.h"

namespace eng {

class Camera;
class Canvas;
class Transform;

class UiTree {
public:
    // Return false to skip the element's children.
    using Visitor = std::function<bool(const UiNode&)>;

    // Lays the canvas's tree out, inactive elements too, if it changed since the last time.
    static void LayOut(Canvas& canvas);
    // The root element of a canvas, laid out; `camera` places a world-space one.
    static UiNode CanvasRoot(Canvas& canvas, const Camera* camera);
    // Visits `root`, then what is below it, as last laid out. Inactive objects are skipped
    // unless asked for.
    static void Walk(const UiNode& root, const Visitor& visit, bool includeInactive = false);
    // The node of `element`, laid out (a world-space canvas through the main camera), found by
    // going up from it; nothing for an object that is in no interface tree.
    static std::optional<UiNode> Find(Transform& element);

    // The bounding box on screen (canvas pixels, y down) of a rect in a node's own space.
    static SDL_FRect ScreenBounds(const Affine2& toScreen, const UiRect& rect);
};

}  // namespace eng
