/*
 * Finds the canvases that head an interface tree, orders the overlays and draws one tree at a
 * time. Roots walks down from the scene's root objects and stops at the first enabled canvas on
 * each branch, while Outermost climbs from an element and keeps the highest one. Draw gets its
 * root node from UiTree and lets UiTree::Walk visit the nodes, with the callback's result deciding
 * whether the walk goes below a node.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/content/ComponentRegistry.h"
#include "engine/content/Fields.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraView.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/SortingLayers.h"
#include "engine/ui/UiTree.h"

namespace eng {

SWARM_COMPONENT(Canvas);

namespace {
Canvas* EnabledCanvasOn(const GameObject& o) {
    // Passes over a dead or disabled canvas, so a later enabled one on the same object is still
    // found.
    for (const auto& owned : o.Components())
        if (auto* c = dynamic_cast<Canvas*>(owned.get()); c && c->Alive() && c->Enabled()) return c;
    return nullptr;
}

// Parents were checked on the way down: only this object's own flag is left to look at.
void CollectRoots(const GameObject& o, std::vector<Canvas*>& out) {
    if (!o.ActiveSelf() || !o.Alive()) return;
    if (Canvas* c = EnabledCanvasOn(o)) {
        out.push_back(c);
        return;  // what is below belongs to this canvas
    }
    for (Transform* child : o.GetTransform().Children()) CollectRoots(child->GetGameObject(), out);
}
}  // namespace

void Canvas::Visit(Fields& f) {
    f.Field("renderMode", renderMode);
    f.Field("sortingLayerName", sortingLayerName);
    f.Field("sortingOrder", sortingOrder);
}

std::vector<Canvas*> Canvas::Roots(const World& world) {
    std::vector<Canvas*> out;
    Roots(world, out);
    return out;
}

void Canvas::Roots(const World& world, std::vector<Canvas*>& out) {
    // Clearing keeps the vector's capacity, so a caller that passes the same one again can avoid
    // an allocation.
    out.clear();
    for (GameObject* root : world.Roots()) CollectRoots(*root, out);
}

Canvas* Canvas::Outermost(const Transform& element) {
    Canvas* found = nullptr;
    // Climbs on after a hit so that a higher canvas replaces a lower one. Only the canvas's own
    // state is tested, not whether the objects are active.
    for (const Transform* t = &element; t; t = t->Parent())
        if (Canvas* c = EnabledCanvasOn(t->GetGameObject())) found = c;
    return found;
}

CameraView* Canvas::MainCamera() {
    CameraView* view = camera.Get();
    // The search runs again only when the kept camera is gone, inactive or disabled. If none is
    // found, null is kept and the next call searches again.
    if (!view || !view->IsActiveAndEnabled()) {
        view = CameraView::Main(GetWorld());
        camera = view;
    }
    return view;
}

std::vector<Canvas*> Canvas::OverlaysInDrawOrder(const World& world) {
    std::vector<Canvas*> out = Roots(world);
    std::erase_if(out, [](Canvas* c) { return !c->IsOverlay(); });
    // Stable, so canvases equal in layer and order keep their scene order, and the later one is
    // drawn on top.
    std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) {
        int la = SortingLayers::IndexOf(a->sortingLayerName), lb = SortingLayers::IndexOf(b->sortingLayerName);
        return la != lb ? la < lb : a->sortingOrder < b->sortingOrder;
    });
    return out;
}

void Canvas::Draw(const UiDrawContext& context, const Camera* camera) {
    UiNode root = UiTree::CanvasRoot(*this, camera);
    if (!root.onScreen) return;
    SDL_Renderer* renderer = context.device.Renderer();
    UiTree::Walk(root, [&](const UiNode& node) {
        if (node.alpha <= 0) return false;  // nothing below shows either
        // A node without a graphic draws nothing itself, but its children may, so the walk goes
        // on.
        if (!node.graphic || !node.rect) return true;
        if (node.clipped) {
            // An empty clip skips this node's drawing only; its children are still visited and
            // tested against their own clip.
            if (node.clip.w <= 0 || node.clip.h <= 0) return true;
            SDL_Rect clip{static_cast<int>(std::floor(node.clip.x)), static_cast<int>(std::floor(node.clip.y)),
                          static_cast<int>(std::ceil(node.clip.w)), static_cast<int>(std::ceil(node.clip.h))};
            SDL_RenderSetClipRect(renderer, &clip);
        }
        node.graphic->Draw(context, node);
        // The clip rectangle is renderer state: left set, it would also cut the next node that has
        // no clip.
        if (node.clipped) SDL_RenderSetClipRect(renderer, nullptr);
        return true;
    });
}

void Canvas::FollowCamera(const Camera& camera) {
    if (!IsOverlay()) return;
    Transform& t = GetTransform();
    Vec3 at = t.Position();
    // Writes the transform only when something differs and keeps its z. A camera that stands still
    // causes no transform writes.
    if (at.x != camera.position.x || at.y != camera.position.y) t.SetPosition({camera.position.x, camera.position.y, at.z});
    // Metres per pixel: at 100 pixels per metre the scale is 0.01, so an element 200 pixels wide
    // spans 2 metres.
    float s = 1.0f / camera.PixelsPerMetre();
    Vec3 scale = t.LocalScale();
    if (scale.x != s || scale.y != s) t.SetLocalScale({s, s, scale.z});
}

}  // namespace eng
