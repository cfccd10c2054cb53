// The layout walk of an interface tree: from a canvas down, depth first in sibling order (the
// drawing order), it lays out each element inside its parent (anchors, or the parent's layout
// group), works out where it lands on screen, and hands it to a visitor with what it inherits.
// Drawing, pointer hits and rect queries all go through it, so they agree on every element.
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

    // The root element of a canvas; `camera` places a world-space one.
    static UiNode CanvasRoot(Canvas& canvas, const Camera* camera);
    // Visits `root`, then lays out and visits what is below it. Inactive objects are skipped
    // unless asked for.
    static void Walk(const UiNode& root, const Visitor& visit, bool includeInactive = false);
    // Lays out the tree that holds `element` (through the main camera) and returns its node;
    // nothing for an object that is in no interface tree.
    static std::optional<UiNode> Find(Transform& element);

    // The bounding box on screen (canvas pixels, y down) of a rect in a node's own space.
    static SDL_FRect ScreenBounds(const Affine2& toScreen, const UiRect& rect);
};

}  // namespace eng
