#include "engine/ui/UiTree.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iterator>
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

// A plain object covers its parent's rect, seen from its own origin.
UiRect PlainRect(const Transform& t, const UiRect& parentRect) {
    Vec3 lp = t.LocalPosition();
    return {parentRect.x - lp.x, parentRect.y - lp.y, parentRect.width, parentRect.height};
}

// Lays out everything below an element whose rect (own space) is `rect`, inactive objects too.
void LayOutChildren(GameObject& o, const UiRect& rect, const LayoutGroup* layout) {
    const std::vector<Transform*>& kids = o.GetTransform().Children();
    std::vector<std::optional<LayoutPlacement>> placed;
    if (layout) {
        // A child that fits its own children settles its size before the row or column is made.
        for (Transform* kid : kids)
            if (auto* lg = kid->GetGameObject().GetComponent<LayoutGroup>(); lg && lg->Enabled() && lg->FitChildren())
                if (auto* rt = kid->GetGameObject().GetComponent<RectTransform>()) lg->FitOwnSize(*rt, rect);
        placed = layout->Arrange(rect, kids);
    }
    for (size_t i = 0; i < kids.size(); ++i) {
        Transform& t = *kids[i];
        GameObject& child = t.GetGameObject();
        if (!child.Alive()) continue;
        Parts p = PartsOf(child);
        UiRect childRect;
        if (p.rect) {
            bool driven = i < placed.size() && placed[i];
            if (!driven) {
                p.rect->AbsorbMoves();
                if (p.layout && !layout) p.layout->FitOwnSize(*p.rect, rect);
            }
            LayoutPlacement at = driven ? *placed[i] : ByAnchors(*p.rect, rect);
            p.rect->ApplyLayout(at.size, at.pivotPosition);
            childRect = p.rect->LaidOutRect();
        } else {
            childRect = PlainRect(t, rect);
        }
        LayOutChildren(child, childRect, p.layout);
    }
}

// A laid-out child's node below its parent's.
UiNode ChildNode(const UiNode& parent, Transform& t) {
    GameObject& o = t.GetGameObject();
    Parts p = PartsOf(o);
    UiNode n;
    n.object = &o;
    n.localRect = p.rect ? p.rect->LaidOutRect() : PlainRect(t, parent.localRect);
    n.toScreen = parent.toScreen * LocalMap(t);
    Inherit(n, parent, p);
    return n;
}

void WalkChildren(const UiNode& node, const UiTree::Visitor& visit, bool includeInactive) {
    const std::vector<Transform*>& kids = node.object->GetTransform().Children();
    for (size_t i = 0; i < kids.size(); ++i) {
        GameObject& o = kids[i]->GetGameObject();
        if (!o.Alive() || (!includeInactive && !o.ActiveSelf())) continue;
        UiNode n = ChildNode(node, *kids[i]);
        if (visit(n)) WalkChildren(n, visit, includeInactive);
    }
}

std::uint64_t Mix(std::uint64_t h, std::uint64_t v) {
    h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    return h;
}

// What the layout depends on beyond the fields that mark it dirty: which elements there are and
// in what order, whether each is shown, and where code put its transform. Not the root's own
// transform (an overlay canvas follows the camera), nor scales and rotations (drawing reads them).
std::uint64_t StampChildren(const GameObject& o, std::uint64_t h) {
    for (const Transform* t : o.GetTransform().Children()) {
        const GameObject& child = t->GetGameObject();
        if (!child.Alive()) continue;  // as the layout skips it (and until it is freed)
        Vec3 lp = t->LocalPosition();
        std::uint32_t x, y;
        std::memcpy(&x, &lp.x, sizeof x);
        std::memcpy(&y, &lp.y, sizeof y);
        h = Mix(h, reinterpret_cast<std::uintptr_t>(t));
        h = Mix(h, std::uint64_t{x} << 32 | y);
        h = Mix(h, child.ActiveSelf() ? 1 : 0);
        h = StampChildren(child, h);
        h = Mix(h, 0xff);  // closes the child's list, so moving an element up a level shows
    }
    return h;
}

}  // namespace

void UiTree::LayOut(Canvas& canvas) {
    GameObject& o = canvas.GetGameObject();
    if (canvas.LayoutCurrent(StampChildren(o, 0))) return;
    // The root's size does not depend on the camera: the overlay's is fixed, a world-space one's
    // is its sizeDelta.
    Vec2 size{static_cast<float>(kCanvasWidth), static_cast<float>(kCanvasHeight)};
    if (!canvas.IsOverlay()) {
        auto* rt = o.GetComponent<RectTransform>();
        size = rt ? rt->SizeDelta() : Vec2{};
    }
    UiNode root = RootNode(o, size, kUnplaced, false);
    LayOutChildren(o, root.localRect, root.layout);
    canvas.SetLaidOut(StampChildren(o, 0));
}

UiNode UiTree::CanvasRoot(Canvas& canvas, const Camera* camera) {
    LayOut(canvas);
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
    std::vector<Transform*> path;  // element first, the root last
    Transform* top = nullptr;
    for (Transform* t = &element; t; t = t->Parent()) {
        path.push_back(t);
        if (t->GetGameObject().GetComponent<RectTransform>()) top = t;
    }
    Canvas* canvas = nullptr;
    if (auto* rt = element.GetGameObject().GetComponent<RectTransform>()) canvas = rt->OwningCanvas();
    else canvas = Canvas::Outermost(element);

    UiNode node;
    if (canvas) {
        std::optional<Camera> camera;
        if (!canvas->IsOverlay())
            if (CameraView* view = canvas->MainCamera()) camera = view->GetCamera();
        node = CanvasRoot(*canvas, camera ? &*camera : nullptr);
        top = &canvas->GetTransform();
    } else if (top) {
        // Outside any canvas there is no kept layout: lay the tree out now.
        GameObject& o = top->GetGameObject();
        node = RootNode(o, o.GetComponent<RectTransform>()->SizeDelta(), kUnplaced, false);
        LayOutChildren(o, node.localRect, node.layout);
    } else {
        return std::nullopt;
    }
    auto at = std::find(path.begin(), path.end(), top);
    for (auto it = std::make_reverse_iterator(at); it != path.rend(); ++it) node = ChildNode(node, **it);
    return node;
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
