/*
 * Turns the scene into one sorted list of draws per frame. OnRender prepares the passes, then
 * DrawFrame lets a Collector walk the tree from the roots, where sprites and passes add items
 * under one running number, and sorts them by key. Sprites are placed and culled here; a pass's
 * item goes back to that pass. The device serial ties a cached texture to the device it was loaded
 * on.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <optional>
#include <tuple>
#include <vector>

#include "engine/core/World.h"
#include "engine/render/CameraView.h"
#include "engine/render/DrawPass.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"

namespace eng {

namespace {

// One counter serves all systems and starts at 1, so no two devices set share a serial.
std::uint64_t NextSerial() {
    static std::uint64_t last = 0;
    return ++last;
}

// Back to front: layer, order, then the group's (or the item's own) place in the scene, then
// the item's own layer and order inside its group, then scene order.
struct DrawItem {
    std::tuple<int, int, int, int, int, int> key;
    SpriteRenderer* sprite = nullptr;
    DrawPass* pass = nullptr;
    void* item = nullptr;
};

struct Collector final : DrawList {
    struct Group {
        int layer, order, seq;
    };

    std::vector<DrawItem> items;
    int seq = 0;
    std::optional<Group> group;  // of the object being visited

    void Add(DrawItem item, bool grouped, int layer, int order) {
        int n = seq++;
        // Groups and items number themselves from one counter, so nothing from outside sorts in
        // between a group's items. In a group at layer 1, order 0, seq 5, a sprite of layer 0,
        // order 2, n 7 gets (1, 0, 5, 0, 2, 7). A lone sprite at layer 1, order 0, n 9 gets (1, 0,
        // 9, 0, 0, 9) and draws after it.
        item.key = grouped && group ? std::make_tuple(group->layer, group->order, group->seq, layer, order, n)
                                    : std::make_tuple(layer, order, n, 0, 0, n);
        items.push_back(item);
    }
    void Add(DrawPass& pass, void* item, int layer, int order, bool grouped) override {
        Add(DrawItem{{}, nullptr, &pass, item}, grouped, layer, order);
    }

    // `claimed`: one bit per pass, set where an object above took the subtree for that pass.
    void Visit(const GameObject& o, std::uint64_t claimed) {
        if (!o.ActiveInHierarchy()) return;
        // Put back at the end, so a group opened here covers this subtree but not the next
        // sibling.
        std::optional<Group> outer = group;
        if (!group)
            for (SortingGroup* g : o.GetComponents<SortingGroup>())
                if (g->Enabled()) {
                    group = Group{g->SortingLayerId(), g->SortingOrder(), seq++};
                    break;
                }
        for (SpriteRenderer* s : o.GetComponents<SpriteRenderer>()) {
            if (!s->Enabled()) continue;
            DrawItem item;
            item.sprite = s;
            Add(item, true, s->SortingLayerId(), s->SortingOrder());
        }
        const auto& passes = DrawPass::All();
        for (size_t i = 0; i < passes.size() && i < 64; ++i) {
            // Each child gets a copy of the claimed bits, so a claim reaches the subtree and not
            // the siblings. The mask has room for 64 passes.
            std::uint64_t bit = std::uint64_t(1) << i;
            if (passes[i]->Collect(o, (claimed & bit) != 0, *this)) claimed |= bit;
        }
        for (Transform* child : o.GetTransform().Children()) Visit(child->GetGameObject(), claimed);
        group = outer;
    }
};

}  // namespace

// The layers are read now, not at the first sprite drawn, so that a broken render.json is
// reported in every run, headless ones too.
RenderSystem::RenderSystem(RenderDevice* device) : device(device), serial(NextSerial()) { SortingLayers::Names(); }

void RenderSystem::SetDevice(RenderDevice* value) {
    device = value;
    // A new serial, even for the same device, makes SpriteRenderer::TextureOn load again.
    serial = NextSerial();
}

void RenderSystem::OnRender(World& world) {
    std::optional<Camera> camera;
    if (CameraView* view = CameraView::Main(world)) camera = view->GetCamera();
    const bool drawing = device && device->FrameWanted();
    for (const auto& pass : DrawPass::All()) pass->Prepare(world, camera ? &*camera : nullptr, drawing);
    if (drawing) DrawFrame(world);
}

void RenderSystem::DrawFrame(World& world) {
    if (!device) return;
    spritesDrawn = 0;
    CameraView* view = CameraView::Main(world);
    device->BeginFrame(view ? view->BackgroundColor() : Color::Black());
    std::optional<Camera> camera;
    if (view) camera = view->GetCamera();
    DrawContext context{*device, serial, camera ? &*camera : nullptr};

    if (camera) {
        Collector collect;
        for (GameObject* root : world.Roots()) collect.Visit(*root, 0);
        std::stable_sort(collect.items.begin(), collect.items.end(),
                         [](const DrawItem& a, const DrawItem& b) { return a.key < b.key; });
        const float ppm = camera->PixelsPerMetre();
        for (const DrawItem& item : collect.items) {
            if (item.pass) {
                item.pass->DrawItem(item.item, context);
                continue;
            }
            SpriteRenderer& s = *item.sprite;
            TextureId id = s.TextureOn(*device, serial);
            const Texture* texture = device->Textures().Get(id);
            if (!texture) continue;
            const Transform& t = s.GetTransform();
            Vec3 scale = t.LossyScale();
            // Canvas pixels per texture pixel: 100 pixels per metre and 50 pixels per unit give 2.
            // The floor keeps a zero or negative setting from dividing by zero or turning the size
            // negative.
            float perPixel = ppm / std::max(s.PixelsPerUnit(), 0.001f);
            float w = texture->width * perPixel * std::abs(scale.x), h = texture->height * perPixel * std::abs(scale.y);
            Vec2 at = camera->WorldToCanvas(t.Position().XY());
            // Half the diagonal reaches every corner at any angle, so the test needs no rotation:
            // a 60 x 80 sprite has reach 50 and is skipped once its centre is more than 50 pixels
            // outside.
            float reach = 0.5f * std::sqrt(w * w + h * h);
            if (at.x + reach < 0 || at.y + reach < 0 || at.x - reach > kCanvasWidth || at.y - reach > kCanvasHeight) continue;
            SpriteDraw d;
            d.dst = {at.x - w * 0.5f, at.y - h * 0.5f, w, h};
            // World angles turn counter-clockwise; the canvas is y down.
            d.angle = -t.EulerAngles().z;
            // The size took the scale's absolute value, so its sign returns here as a flip; a
            // flipped sprite with negative scale shows unflipped.
            d.flipX = s.FlipX() != (scale.x < 0);
            d.flipY = s.FlipY() != (scale.y < 0);
            d.tint = s.GetColor();
            d.blink = s.Blink();
            device->DrawSprite(id, d);
            ++spritesDrawn;
        }
    }
    for (const auto& pass : DrawPass::All()) pass->DrawOverlay(world, context);
    device->EndFrame();
}

}  // namespace eng
