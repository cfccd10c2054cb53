/*
 * Moves a content rect inside its viewport and keeps it covering that viewport. Measure is the
 * common base: it lays the tree out and gives both rects in the viewport's space, y up. Drags
 * arrive through ScrollBy, which moves the content freely and then has Clamp pull it back; Clamp
 * also runs every late update, which catches content that changed size or was moved by other code.
 * The normalized position is worked out from the same two rects.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>

#include "engine/content/ComponentRegistry.h"
#include "engine/content/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace eng {

SWARM_COMPONENT(ScrollRect);

namespace {
RectTransform* ViewportOf(RectTransform& content) {
    Transform* parent = content.GetTransform().Parent();
    return parent ? parent->GetGameObject().GetComponent<RectTransform>() : nullptr;
}

// How far the content must move along one axis to cover the viewport, the leading edge
// (`lead`: top or left) winning when it is the smaller.
float Correction(float viewLo, float viewHi, float lo, float hi, bool leadIsHigh) {
    // With a view of 0..100 on the vertical axis, content at 0..60 moves by 40 to sit at the top,
    // content at 20..150 moves by -20, and content at -50..80 moves by 20.
    if (hi - lo <= viewHi - viewLo) return leadIsHigh ? viewHi - hi : viewLo - lo;
    if (lo > viewLo) return viewLo - lo;
    if (hi < viewHi) return viewHi - hi;
    return 0;
}
}  // namespace

void ScrollRect::Visit(Fields& f) {
    f.Field("content", content);
    f.Field("vertical", vertical);
    f.Field("horizontal", horizontal);
    f.Field("interactable", interactable);
}

bool ScrollRect::IsInteractable() const {
    return interactable && IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(GetGameObject());
}

bool ScrollRect::Measure(Extent& out) {
    RectTransform* c = content.Get();
    RectTransform* viewport = c ? ViewportOf(*c) : nullptr;
    // No content, or a content whose parent has no RectTransform, counts as unmeasurable, and
    // callers then change nothing.
    if (!viewport) return false;
    UiRect own = c->Rect();  // lays the tree out: the positions below are current
    out.view = viewport->LaidOutRect();
    Vec3 at = c->GetTransform().LocalPosition();
    // Rect() is relative to the content's pivot; adding the local position brings it into the
    // parent's space, where it can be compared with the view.
    out.content = {own.x + at.x, own.y + at.y, own.width, own.height};
    return true;
}

void ScrollRect::Clamp() {
    Extent e;
    if (!Measure(e)) return;
    Vec2 fix;
    if (vertical) fix.y = Correction(e.view.y, e.view.y + e.view.height, e.content.y, e.content.y + e.content.height, true);
    if (horizontal) fix.x = Correction(e.view.x, e.view.x + e.view.width, e.content.x, e.content.x + e.content.width, false);
    if (fix.x != 0 || fix.y != 0) content->SetAnchoredPosition(content->AnchoredPosition() + fix);
}

void ScrollRect::ScrollBy(Vec2 screenDelta) {
    RectTransform* c = content.Get();
    RectTransform* viewport = c ? ViewportOf(*c) : nullptr;
    if (!viewport) return;
    // The inverse turns a y-down screen movement into the viewport's own y-up units, so the
    // content keeps up with the pointer when the canvas is scaled.
    Vec2 local = viewport->ToScreen().Inverse().ApplyVector(screenDelta);
    c->SetAnchoredPosition(c->AnchoredPosition() + Vec2{horizontal ? local.x : 0, vertical ? local.y : 0});
    Clamp();
}

float ScrollRect::VerticalNormalizedPosition() {
    Extent e;
    if (!Measure(e)) return 1;
    float room = e.content.height - e.view.height;
    // Content that fits has nowhere to scroll and reads as the top; this also avoids dividing by
    // zero.
    if (room <= 0) return 1;
    // View 0..100 and content -150..250 give 150 below a room of 300, so the result is 0.5.
    float below = (e.content.y + e.content.height) - (e.view.y + e.view.height);  // scrolled past the top
    return std::clamp(1.0f - below / room, 0.0f, 1.0f);
}

void ScrollRect::SetVerticalNormalizedPosition(float value) {
    Extent e;
    if (!Measure(e)) return;
    float room = std::max(0.0f, e.content.height - e.view.height);
    // Inverse of the getter: value 0.5 with a view top of 100 and a room of 300 wants the
    // content's top at 250.
    float wantTop = e.view.y + e.view.height + (1.0f - std::clamp(value, 0.0f, 1.0f)) * room;
    float top = e.content.y + e.content.height;
    content->SetAnchoredPosition(content->AnchoredPosition() + Vec2{0, wantTop - top});
}

}  // namespace eng
