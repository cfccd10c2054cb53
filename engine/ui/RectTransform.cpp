/*
 * Works out an element's rect from its anchors and keeps it in step with the Transform.
 * ApplyLayout stores the size and writes the local position; AbsorbMoves later compares that
 * position with writtenPosition to find moves made in code, so it has to run before the next
 * ApplyLayout overwrites them. Field changes reach the owning canvas through a cached lookup. The
 * screen queries call UiTree::Find before they read the laid-out size.
 */
#include "engine/ui/RectTransform.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/content/Fields.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiTree.h"

namespace eng {

SWARM_COMPONENT(RectTransform);

namespace {
struct PresetPlace {
    RectPreset preset;
    Vec2 anchorMin, anchorMax, pivot;
};
constexpr PresetPlace kPresets[] = {
    {RectPreset::Center, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}},
    {RectPreset::TopLeft, {0, 1}, {0, 1}, {0, 1}},
    {RectPreset::Top, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}},
    {RectPreset::TopRight, {1, 1}, {1, 1}, {1, 1}},
    {RectPreset::Left, {0, 0.5f}, {0, 0.5f}, {0, 0.5f}},
    {RectPreset::Right, {1, 0.5f}, {1, 0.5f}, {1, 0.5f}},
    {RectPreset::BottomLeft, {0, 0}, {0, 0}, {0, 0}},
    {RectPreset::Bottom, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}},
    {RectPreset::BottomRight, {1, 0}, {1, 0}, {1, 0}},
    {RectPreset::Stretch, {0, 0}, {1, 1}, {0.5f, 0.5f}},
    {RectPreset::StretchTop, {0, 1}, {1, 1}, {0.5f, 1}},
    {RectPreset::StretchBottom, {0, 0}, {1, 0}, {0.5f, 0}},
    {RectPreset::StretchLeft, {0, 0}, {0, 1}, {0, 0.5f}},
    {RectPreset::StretchRight, {1, 0}, {1, 1}, {1, 0.5f}},
    {RectPreset::StretchHorizontal, {0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}},
    {RectPreset::StretchVertical, {0.5f, 0}, {0.5f, 1}, {0.5f, 0.5f}},
};
}  // namespace

void RectTransform::SetPreset(RectPreset preset) {
    ApplyPreset(preset);
    MarkLayoutDirty();
}

// Fields only: loading may run before the element is in a tree.
void RectTransform::ApplyPreset(RectPreset preset) {
    for (const PresetPlace& p : kPresets) {
        if (p.preset != preset) continue;
        anchorMin = p.anchorMin;
        anchorMax = p.anchorMax;
        pivot = p.pivot;
        // Anchors that lie apart already give the length on that axis, so the default sizeDelta of
        // 100 would make the element stick out by that much. Other axes keep their size.
        // RectPreset::None matches no row and changes nothing.
        if (p.anchorMin.x != p.anchorMax.x) sizeDelta.x = 0;
        if (p.anchorMin.y != p.anchorMax.y) sizeDelta.y = 0;
        return;
    }
}

void RectTransform::Visit(Fields& f) {
    // First, so that anchors, pivot or size authored beside it override it.
    RectPreset preset = RectPreset::None;
    f.Field("preset", preset);
    ApplyPreset(preset);
    f.Field("anchorMin", anchorMin);
    f.Field("anchorMax", anchorMax);
    f.Field("pivot", pivot);
    f.Field("anchoredPosition", anchoredPosition);
    f.Field("sizeDelta", sizeDelta);
}

UiRect RectTransform::RectIn(const UiRect& parent) const {
    // Along x, with a parent from 0 to 400, anchors 0.25 and 0.75, sizeDelta 20, pivot 0.5 and
    // anchoredPosition 10: lo is 100, span 200, size 220, the pivot lands at 210 and the rect
    // starts at 210 - 110 = 100.
    Vec2 lo{parent.x + anchorMin.x * parent.width, parent.y + anchorMin.y * parent.height};
    Vec2 hi{parent.x + anchorMax.x * parent.width, parent.y + anchorMax.y * parent.height};
    Vec2 span = hi - lo;
    Vec2 sz = span + sizeDelta;
    // The reference point is the pivot's place between the anchors.
    Vec2 pivotAt{lo.x + span.x * pivot.x + anchoredPosition.x, lo.y + span.y * pivot.y + anchoredPosition.y};
    return {pivotAt.x - sz.x * pivot.x, pivotAt.y - sz.y * pivot.y, sz.x, sz.y};
}

Canvas* RectTransform::OwningCanvas() {
    std::uint64_t version = GetTransform().Version();
    Canvas* canvas = canvasCache.Get();
    // True when a canvas was cached but is now gone or disabled, which the version alone need not
    // show. A cached nullptr is not lost: it stands for "no canvas" until the version changes.
    bool lost = canvasCache.RawPtr() && (!canvas || !canvas->Enabled());
    if (!canvasCached || version != canvasCacheVersion || lost) {
        canvas = Canvas::Outermost(GetTransform());
        canvasCache = canvas;
        canvasCacheVersion = version;
        canvasCached = true;
    }
    return canvas;
}

void RectTransform::MarkLayoutDirty() {
    if (Canvas* canvas = OwningCanvas()) canvas->MarkLayoutDirty();
}

void RectTransform::AbsorbMoves() {
    // Before the first layout writtenPosition holds nothing to compare with, so the Transform's
    // position is not taken as a move.
    if (!placed) return;
    Vec3 local = GetTransform().LocalPosition();
    Vec2 moved{local.x - writtenPosition.x, local.y - writtenPosition.y};
    if (moved.x == 0 && moved.y == 0) return;
    // If layout wrote (50, 20) and code moved the Transform to (60, 20), anchoredPosition.x grows
    // by 10. Moving writtenPosition along keeps a second call from adding the same move again.
    anchoredPosition += moved;
    writtenPosition = local.XY();
}

void RectTransform::ApplyLayout(Vec2 newSize, Vec2 pivotPosition) {
    size = newSize;
    Transform& t = GetTransform();
    Vec3 local = t.LocalPosition();
    // Writing an equal value would still count as a change for everything watching the transform.
    if (local.x != pivotPosition.x || local.y != pivotPosition.y)
        t.SetLocalPosition({pivotPosition.x, pivotPosition.y, local.z});
    // Recorded even when the Transform already stood there, as the next AbsorbMoves measures from
    // it.
    writtenPosition = pivotPosition;
    placed = true;
}

UiRect RectTransform::Rect() {
    // The result is not needed: the call brings the layout up to date before the size is read.
    UiTree::Find(GetTransform());
    return LaidOutRect();
}

Affine2 RectTransform::ToScreen() {
    auto node = UiTree::Find(GetTransform());
    return node ? node->toScreen : Affine2::Scale({1, -1});
}

SDL_FRect RectTransform::ScreenRect() {
    auto node = UiTree::Find(GetTransform());
    return UiTree::ScreenBounds(node ? node->toScreen : Affine2::Scale({1, -1}), LaidOutRect());
}

bool RectTransform::ContainsScreenPoint(Vec2 screen) {
    auto node = UiTree::Find(GetTransform());
    if (!node) return false;
    // Takes the point back into the element's own space, so a turned or scaled element is tested
    // against its true rect and not its bounding box on screen.
    return LaidOutRect().Contains(node->toScreen.Inverse().Apply(screen));
}

}  // namespace eng
