#include "engine/ui/UiTree.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraView.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiPointerHandler.h"

namespace eng {

namespace {

struct Parts {
    RectTransform* rect = nullptr;
    CanvasGroup* group = nullptr;
    RectMask* mask = nullptr;
    LayoutGroup* layout = nullptr;
    Graphic* graphic = nullptr;
    UiPointerHandler* handler = nullptr;
    Component* handlerComponent = nullptr;
};

// One pass over the object's components; the first enabled one of each kind counts.
Parts PartsOf(const GameObject& o) {
    Parts p;
    for (const auto& owned : o.Components()) {
        Component* c = owned.get();
        if (!c->Alive() || !c->Enabled()) continue;
        if (auto* r = dynamic_cast<RectTransform*>(c)) {
            if (!p.rect) p.rect = r;
        } else if (auto* g = dynamic_cast<Graphic*>(c)) {
            if (!p.graphic) p.graphic = g;
        } else if (auto* cg = dynamic_cast<CanvasGroup*>(c)) {
            if (!p.group) p.group = cg;
        } else if (auto* lg = dynamic_cast<LayoutGroup*>(c)) {
            if (!p.layout) p.layout = lg;
        } else if (auto* m = dynamic_cast<RectMask*>(c)) {
            if (!p.mask) p.mask = m;
        }
        if (auto* h = dynamic_cast<UiPointerHandler*>(c); h && !p.handler) {
            p.handler = h;
            p.handlerComponent = c;
        }
    }
    return p;
}

SDL_FRect Intersect(const SDL_FRect& a, const SDL_FRect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// What an element inherits from its parent, then adds of its own.
void Inherit(UiNode& n, const UiNode& parent, const Parts& p) {
    n.rect = p.rect;
    n.graphic = p.graphic;
    n.layout = p.layout;
    n.onScreen = parent.onScreen;
    n.alpha = parent.alpha * (p.group ? p.group->Alpha() : 1.0f);
    n.interactable = parent.interactable && (!p.group || p.group->Interactable());
    n.blocksRaycasts = parent.blocksRaycasts && (!p.group || p.group->BlocksRaycasts());
    n.handler = p.handler ? p.handler : parent.handler;
    n.handlerComponent = p.handler ? p.handlerComponent : parent.handlerComponent;
    n.clipped = parent.clipped;
    n.clip = parent.clip;
    if (p.mask) {
        SDL_FRect own = UiTree::ScreenBounds(n.toScreen, n.localRect);
        n.clip = n.clipped ? Intersect(n.clip, own) : own;
        n.clipped = true;
    }
}

Affine2 LocalMap(const Transform& t) {
    Vec3 lp = t.LocalPosition(), s = t.LocalScale();
    float degrees = t.LocalRotation() == Quat() ? 0.0f : t.LocalEulerAngles().z;
    return Affine2::TRS(lp.XY(), degrees, s.XY());
}

// World metres -> canvas pixels through the camera.
Affine2 CameraMap(const Camera& camera) {
    float ppm = camera.PixelsPerMetre();
    return Affine2::Translate({kCanvasWidth * 0.5f - camera.position.x * ppm, kCanvasHeight * 0.5f + camera.position.y * ppm}) *
           Affine2::Scale({ppm, -ppm});
}

// The transform's own space -> world, in the plane.
Affine2 WorldMap(const Transform& t) {
    Vec2 o = t.Position().XY();
    Vec2 ex = t.TransformPoint({1, 0, 0}).XY() - o, ey = t.TransformPoint({0, 1, 0}).XY() - o;
    return {ex.x, ex.y, ey.x, ey.y, o.x, o.y};
}

// Interface space is y up; unplaced trees only flip it.
const Affine2 kUnplaced = Affine2::Scale({1, -1});

LayoutPlacement ByAnchors(const RectTransform& rt, const UiRect& parentRect) {
    UiRect r = rt.RectIn(parentRect);
    Vec2 pivot = rt.Pivot();
    return {r.Size(), {r.x + r.width * pivot.x, r.y + r.height * pivot.y}};
}

UiNode RootNode(GameObject& o, Vec2 size, const Affine2& toScreen, bool onScreen) {
    Parts p = PartsOf(o);
    Vec2 pivot = p.rect ? p.rect->Pivot() : Vec2{0.5f, 0.5f};
    if (p.rect) p.rect->ApplySize(size);
    UiNode n;
    n.object = &o;
    n.localRect = {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
    n.toScreen = toScreen;
    UiNode above;
    above.onScreen = onScreen;
    Inherit(n, above, p);
    return n;
}

void WalkChildren(const UiNode& node, const UiTree::Visitor& visit, bool includeInactive) {
    std::vector<Transform*> kids = node.object->GetTransform().Children();
    std::vector<std::optional<LayoutPlacement>> placed;
    if (node.layout) {
        // A child that fits its own children settles its size before the row or column is made.
        for (Transform* kid : kids)
            if (auto* lg = kid->GetGameObject().GetComponent<LayoutGroup>(); lg && lg->Enabled() && lg->FitChildren())
                if (auto* rt = kid->GetGameObject().GetComponent<RectTransform>()) lg->FitOwnSize(*rt, node.localRect);
        placed = node.layout->Arrange(node.localRect, kids);
    }
    for (size_t i = 0; i < kids.size(); ++i) {
        Transform& t = *kids[i];
        GameObject& o = t.GetGameObject();
        if (!o.Alive() || (!includeInactive && !o.ActiveSelf())) continue;
        Parts p = PartsOf(o);
        UiNode n;
        n.object = &o;
        if (p.rect) {
            bool driven = i < placed.size() && placed[i];
            if (!driven) {
                p.rect->AbsorbMoves();
                if (p.layout && !node.layout) p.layout->FitOwnSize(*p.rect, node.localRect);
            }
            LayoutPlacement at = driven ? *placed[i] : ByAnchors(*p.rect, node.localRect);
            p.rect->ApplyLayout(at.size, at.pivotPosition);
            n.localRect = p.rect->LaidOutRect();
        } else {
            // A plain object covers its parent's rect, seen from its own origin.
            Vec3 lp = t.LocalPosition();
            n.localRect = node.localRect;
            n.localRect.x -= lp.x;
            n.localRect.y -= lp.y;
        }
        n.toScreen = node.toScreen * LocalMap(t);
        Inherit(n, node, p);
        if (visit(n)) WalkChildren(n, visit, includeInactive);
    }
}

}  // namespace

UiNode UiTree::CanvasRoot(Canvas& canvas, const Camera* camera) {
    GameObject& o = canvas.GetGameObject();
    if (canvas.IsOverlay()) {
        auto* rt = o.GetComponent<RectTransform>();
        Vec2 pivot = rt ? rt->Pivot() : Vec2{0.5f, 0.5f};
        const float w = kCanvasWidth, h = kCanvasHeight;
        Affine2 toScreen = Affine2::Translate({pivot.x * w, h - pivot.y * h}) * Affine2::Scale({1, -1});
        return RootNode(o, {w, h}, toScreen, true);
    }
    auto* rt = o.GetComponent<RectTransform>();
    Vec2 size = rt ? rt->SizeDelta() : Vec2{};
    if (!camera) return RootNode(o, size, kUnplaced, false);
    return RootNode(o, size, CameraMap(*camera) * WorldMap(o.GetTransform()), true);
}

void UiTree::Walk(const UiNode& root, const Visitor& visit, bool includeInactive) {
    if (visit(root)) WalkChildren(root, visit, includeInactive);
}

std::optional<UiNode> UiTree::Find(Transform& element) {
    Canvas* canvas = nullptr;
    Transform* top = nullptr;
    std::vector<const GameObject*> path;
    for (Transform* t = &element; t; t = t->Parent()) {
        GameObject& o = t->GetGameObject();
        path.push_back(&o);
        if (auto* c = o.GetComponent<Canvas>(); c && c->Enabled()) canvas = c;
        if (o.GetComponent<RectTransform>()) top = t;
    }
    UiNode root;
    if (canvas) {
        CameraView* view = CameraView::Main(element.GetWorld());
        std::optional<Camera> camera;
        if (view) camera = view->GetCamera();
        root = CanvasRoot(*canvas, camera ? &*camera : nullptr);
    } else if (top) {
        auto* rt = top->GetGameObject().GetComponent<RectTransform>();
        root = RootNode(top->GetGameObject(), rt->SizeDelta(), kUnplaced, false);
    } else {
        return std::nullopt;
    }
    const GameObject* target = &element.GetGameObject();
    std::optional<UiNode> found;
    Walk(root, [&](const UiNode& n) {
        if (n.object == target) {
            found = n;
            return false;
        }
        return std::find(path.begin(), path.end(), n.object) != path.end();
    }, true);
    return found;
}

SDL_FRect UiTree::ScreenBounds(const Affine2& m, const UiRect& r) {
    Vec2 c[4] = {m.Apply(r.Min()), m.Apply({r.x + r.width, r.y}), m.Apply({r.x, r.y + r.height}), m.Apply(r.Max())};
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (const Vec2& p : c) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace eng
