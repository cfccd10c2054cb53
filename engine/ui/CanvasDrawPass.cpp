#include "engine/ui/CanvasDrawPass.h"

#include "engine/core/GameObject.h"
#include "engine/render/SortingLayers.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiTree.h"

namespace eng {

SWARM_DRAW_PASS(CanvasDrawPass);

void CanvasDrawPass::Prepare(World& world, const Camera* camera, bool drawing) {
    Canvas::Roots(world, canvases);  // a member: a steady frame allocates nothing
    if (camera)
        for (Canvas* c : canvases) c->FollowCamera(*camera);
    if (drawing) return;  // drawing lays them out
    // Undrawn frames still lay out what changed: interface elements' world positions stay current.
    for (Canvas* c : canvases) UiTree::LayOut(*c);
}

bool CanvasDrawPass::Collect(const GameObject& object, bool claimed, DrawList& list) {
    if (claimed) return true;
    Canvas* c = object.FindComponent<Canvas>([](const Canvas& canvas) { return canvas.Enabled(); });
    if (!c) return false;
    if (!c->IsOverlay()) list.Add(*this, c, SortingLayers::IndexOf(c->SortingLayerName()), c->SortingOrder(), false);
    return true;
}

void CanvasDrawPass::DrawItem(void* item, const DrawContext& context) {
    static_cast<Canvas*>(item)->Draw(UiDrawContext{context.device, context.deviceSerial}, context.camera);
}

void CanvasDrawPass::DrawOverlay(World& world, const DrawContext& context) {
    for (Canvas* c : Canvas::OverlaysInDrawOrder(world))
        c->Draw(UiDrawContext{context.device, context.deviceSerial}, context.camera);
}

}  // namespace eng
