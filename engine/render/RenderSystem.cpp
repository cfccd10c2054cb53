#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <optional>
#include <tuple>
#include <vector>

#include "engine/anim/ParticleDrawer.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/World.h"
#include "engine/render/CameraView.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTree.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace eng {

namespace {

std::uint64_t NextSerial() {
    static std::uint64_t last = 0;
    return ++last;
}

// Back to front: layer, order, then the group's (or the item's own) place in the scene, then
// the item's own layer and order inside its group, then scene order.
struct DrawItem {
    std::tuple<int, int, int, int, int, int> key;
    SpriteRenderer* sprite = nullptr;
    Canvas* canvas = nullptr;
    const ParticleSystem* particles = nullptr;
};

struct Collector {
    std::vector<DrawItem> items;
    int seq = 0;

    struct Group {
        int layer, order, seq;
    };

    void Add(DrawItem item, const std::optional<Group>& group, const std::string& layerName, int order) {
        int layer = SortingLayers::IndexOf(layerName), n = seq++;
        item.key = group ? std::make_tuple(group->layer, group->order, group->seq, layer, order, n)
                         : std::make_tuple(layer, order, n, 0, 0, n);
        items.push_back(item);
    }

    void Visit(const GameObject& o, std::optional<Group> group, bool inCanvas) {
        if (!o.ActiveInHierarchy()) return;
        if (!group)
            for (SortingGroup* g : o.GetComponents<SortingGroup>())
                if (g->Enabled()) {
                    group = Group{SortingLayers::IndexOf(g->SortingLayerName()), g->SortingOrder(), seq++};
                    break;
                }
        for (SpriteRenderer* s : o.GetComponents<SpriteRenderer>()) {
            if (!s->Enabled()) continue;
            DrawItem item;
            item.sprite = s;
            Add(item, group, s->SortingLayerName(), s->SortingOrder());
        }
        for (ParticleSystem* p : o.GetComponents<ParticleSystem>()) {
            if (!p->Enabled()) continue;
            DrawItem item;
            item.particles = p;
            Add(item, group, p->Settings().sortingLayerName, p->Settings().sortingOrder);
        }
        if (!inCanvas)
            for (Canvas* c : o.GetComponents<Canvas>()) {
                if (!c->Enabled()) continue;
                inCanvas = true;
                if (c->IsOverlay()) break;
                int n = seq++;
                DrawItem item;
                item.canvas = c;
                item.key = std::make_tuple(SortingLayers::IndexOf(c->SortingLayerName()), c->SortingOrder(), n, 0, 0, n);
                items.push_back(item);
                break;
            }
        for (Transform* child : o.GetTransform().Children()) Visit(child->GetGameObject(), group, inCanvas);
    }
};

}  // namespace

// The layers are read now, not at the first sprite drawn, so that a broken render.json is
// reported in every run, headless ones too.
RenderSystem::RenderSystem(RenderDevice* device) : device(device), serial(NextSerial()) { SortingLayers::Names(); }

void RenderSystem::SetDevice(RenderDevice* value) {
    device = value;
    serial = NextSerial();
}

void RenderSystem::OnRender(World& world) {
    std::optional<Camera> camera;
    if (CameraView* view = CameraView::Main(world)) camera = view->GetCamera();
    std::vector<Canvas*> canvases = Canvas::Roots(world);
    if (camera)
        for (Canvas* c : canvases) c->FollowCamera(*camera);
    if (device && device->FrameWanted()) return DrawFrame(world);
    // Undrawn frames still lay out what changed: interface elements' world positions stay current.
    for (Canvas* c : canvases) UiTree::LayOut(*c);
}

void RenderSystem::DrawFrame(World& world) {
    if (!device) return;
    spritesDrawn = 0;
    CameraView* view = CameraView::Main(world);
    device->BeginFrame(view ? view->BackgroundColor() : Color::Black());
    UiDrawContext context{*device, serial};
    std::optional<Camera> camera;
    if (view) camera = view->GetCamera();

    if (camera) {
        Collector collect;
        for (GameObject* root : world.Roots()) collect.Visit(*root, std::nullopt, false);
        std::stable_sort(collect.items.begin(), collect.items.end(),
                         [](const DrawItem& a, const DrawItem& b) { return a.key < b.key; });
        const float ppm = camera->PixelsPerMetre();
        for (const DrawItem& item : collect.items) {
            if (item.canvas) {
                item.canvas->Draw(context, &*camera);
                continue;
            }
            if (item.particles) {
                DrawParticles(*item.particles, *device, *camera);
                continue;
            }
            SpriteRenderer& s = *item.sprite;
            std::shared_ptr<Sprite> sprite = s.GetSprite().Get();
            if (!sprite) continue;
            TextureId id = device->Textures().Load(sprite->file);
            const Texture* texture = device->Textures().Get(id);
            if (!texture) continue;
            const Transform& t = s.GetTransform();
            Vec3 scale = t.LossyScale();
            float perPixel = ppm / std::max(s.PixelsPerUnit(), 0.001f);
            float w = texture->width * perPixel * std::abs(scale.x), h = texture->height * perPixel * std::abs(scale.y);
            Vec2 at = camera->WorldToCanvas(t.Position().XY());
            float reach = 0.5f * std::sqrt(w * w + h * h);
            if (at.x + reach < 0 || at.y + reach < 0 || at.x - reach > kCanvasWidth || at.y - reach > kCanvasHeight) continue;
            SpriteDraw d;
            d.dst = {at.x - w * 0.5f, at.y - h * 0.5f, w, h};
            // World angles turn counter-clockwise; the canvas is y down.
            d.angle = -t.EulerAngles().z;
            d.flipX = s.FlipX() != (scale.x < 0);
            d.flipY = s.FlipY() != (scale.y < 0);
            d.tint = s.GetColor();
            d.blink = s.Blink();
            device->DrawSprite(id, d);
            ++spritesDrawn;
        }
    }
    for (Canvas* c : Canvas::OverlaysInDrawOrder(world)) c->Draw(context, camera ? &*camera : nullptr);
    device->EndFrame();
}

}  // namespace eng
