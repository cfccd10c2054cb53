#include "engine/ui/RectTransform.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/content/Fields.h"
#include "engine/core/Transform.h"
#include "engine/ui/UiTree.h"

namespace eng {

SWARM_COMPONENT(RectTransform);

void RectTransform::Visit(Fields& f) {
    f.Field("anchorMin", anchorMin);
    f.Field("anchorMax", anchorMax);
    f.Field("pivot", pivot);
    f.Field("anchoredPosition", anchoredPosition);
    f.Field("sizeDelta", sizeDelta);
}

UiRect RectTransform::RectIn(const UiRect& parent) const {
    Vec2 lo{parent.x + anchorMin.x * parent.width, parent.y + anchorMin.y * parent.height};
    Vec2 hi{parent.x + anchorMax.x * parent.width, parent.y + anchorMax.y * parent.height};
    Vec2 span = hi - lo;
    Vec2 sz = span + sizeDelta;
    // The reference point is the pivot's place between the anchors.
    Vec2 pivotAt{lo.x + span.x * pivot.x + anchoredPosition.x, lo.y + span.y * pivot.y + anchoredPosition.y};
    return {pivotAt.x - sz.x * pivot.x, pivotAt.y - sz.y * pivot.y, sz.x, sz.y};
}

void RectTransform::AbsorbMoves() {
    if (!placed) return;
    Vec3 local = GetTransform().LocalPosition();
    Vec2 moved{local.x - writtenPosition.x, local.y - writtenPosition.y};
    if (moved.x == 0 && moved.y == 0) return;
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
    writtenPosition = pivotPosition;
    placed = true;
}

UiRect RectTransform::Rect() {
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
    return LaidOutRect().Contains(node->toScreen.Inverse().Apply(screen));
}

}  // namespace eng
