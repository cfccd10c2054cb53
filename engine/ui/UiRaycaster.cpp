/*
 * Finds the topmost interface graphic under a point by searching canvases from front to back and
 * stopping at the first with a hit. Overlays are tried first, then world-space canvases, which
 * need a main camera to have a place on screen. Inside a canvas HitIn walks in drawing order and
 * lets later hits replace earlier ones.
 */
#include "engine/ui/UiRaycaster.h"

#include <algorithm>
#include <vector>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraView.h"
#include "engine/render/SortingLayers.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiTree.h"

namespace eng {

namespace {
bool Inside(const SDL_FRect& r, Vec2 p) { return p.x >= r.x && p.x <= r.x + r.w && p.y >= r.y && p.y <= r.y + r.h; }

std::optional<UiHit> HitIn(Canvas& canvas, const Camera* camera, Vec2 screen) {
    std::optional<UiHit> hit;
    UiTree::Walk(UiTree::CanvasRoot(canvas, camera), [&](const UiNode& node) {
        // Returning false skips the whole subtree; both flags are inherited, so no descendant
        // could turn them back on.
        if (!node.onScreen || !node.blocksRaycasts) return false;
        if (node.clipped && !Inside(node.clip, screen)) return true;
        // The point is taken into the element's own space, so a rotated element is tested by its
        // real shape, not its screen bounds.
        if (node.graphic && node.rect && node.graphic->RaycastTarget() &&
            node.localRect.Contains(node.toScreen.Inverse().Apply(screen)))
            hit = UiHit{node.object, node.graphic, node.handler, node.handlerComponent};
        return true;
    });
    return hit;
}
}  // namespace

std::optional<UiHit> UiRaycaster::Raycast(const World& world, Vec2 screen) {
    std::optional<Camera> camera;
    if (CameraView* view = CameraView::Main(world)) camera = view->GetCamera();
    std::vector<Canvas*> overlays = Canvas::OverlaysInDrawOrder(world);
    for (auto it = overlays.rbegin(); it != overlays.rend(); ++it)
        if (auto hit = HitIn(**it, camera ? &*camera : nullptr, screen)) return hit;
    if (!camera) return std::nullopt;
    std::vector<Canvas*> placed = Canvas::Roots(world);
    std::erase_if(placed, [](Canvas* c) { return c->IsOverlay(); });
    // Sorts back to front by layer, then by order within it. Ties keep the order Roots gave, and
    // the reverse loop below then tries the later one first.
    std::stable_sort(placed.begin(), placed.end(), [](Canvas* a, Canvas* b) {
        int la = SortingLayers::IndexOf(a->SortingLayerName()), lb = SortingLayers::IndexOf(b->SortingLayerName());
        return la != lb ? la < lb : a->SortingOrder() < b->SortingOrder();
    });
    for (auto it = placed.rbegin(); it != placed.rend(); ++it)
        if (auto hit = HitIn(**it, &*camera, screen)) return hit;
    return std::nullopt;
}

}  // namespace eng
