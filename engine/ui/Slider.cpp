/*
 * Holds a number within a range and mirrors it in a fill image and a handle. Code and pointer
 * input both end in SetValue, which settles the number, stores it, updates the visuals through
 * Show and then raises the event. Loading and SetValueWithoutNotify take the same steps without
 * the event. Show works from the normalized share, so the visuals don't depend on the range's
 * units.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/content/ComponentRegistry.h"
#include "engine/content/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace eng {

SWARM_COMPONENT(Slider);

void Slider::Visit(Fields& f) {
    f.Field("minValue", minValue);
    f.Field("maxValue", maxValue);
    f.Field("value", value);
    f.Field("wholeNumbers", wholeNumbers);
    f.Field("interactable", interactable);
    f.Field("fillImage", fillImage);
    f.Field("handle", handle);
    f.Field("onValueChanged", onValueChanged);
}

// The authored value is the held one: settled quietly, never announced.
void Slider::OnCreate() {
    value = Settle(value);
    Show();
}

float Slider::Settle(float v) const {
    // std::clamp needs its bounds in order, and minValue may be the larger one.
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    return wholeNumbers ? std::round(v) : v;
}

void Slider::SetValue(float v) {
    float settled = Settle(v);
    // Compared after settling, so dragging within one whole-number step raises nothing, and a
    // listener that sets the same value again doesn't recurse.
    if (settled == value) return;
    value = settled;
    Show();
    onValueChanged.Invoke(value);
}

void Slider::SetValueWithoutNotify(float v) {
    value = Settle(v);
    Show();
}

void Slider::SetFillImage(Image* image) {
    fillImage = image;
    Show();
}

void Slider::SetHandle(RectTransform* rect) {
    handle = rect;
    Show();
}

void Slider::SetRange(float min, float max) {
    minValue = min;
    maxValue = max;
    SetValue(value);
}

float Slider::NormalizedValue() const {
    // Also works for a reversed range: min 10, max 0 and value 8 give -2 / -10 = 0.2. Equal ends
    // would divide by zero, so they read as 0.
    return maxValue == minValue ? 0.0f : std::clamp((value - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

bool Slider::IsInteractable() const {
    return interactable && IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(GetGameObject());
}

void Slider::Show() {
    float t = NormalizedValue();
    if (Image* fill = fillImage.Get()) {
        if (fill->FillMethod() != Fill::None) {
            fill->SetFillAmount(t);
        } else if (auto* rt = fill->GetComponent<RectTransform>()) {
            rt->SetAnchorMax({t, rt->AnchorMax().y});
        }
    }
    if (RectTransform* h = handle.Get()) {
        // Both x anchors get the same share, so the handle follows that point without stretching;
        // its y anchors stay as they were.
        h->SetAnchorMin({t, h->AnchorMin().y});
        h->SetAnchorMax({t, h->AnchorMax().y});
    }
}

void Slider::SetFromPointer(Vec2 screen) {
    auto* rt = GetComponent<RectTransform>();
    if (!rt) return;
    UiRect r = rt->Rect();
    if (r.width <= 0) return;
    Vec2 local = rt->ToScreen().Inverse().Apply(screen);
    // The rect's x is relative to the pivot: with r.x -100 and width 200, a local x of -50 gives
    // 0.25.
    SetNormalizedValue(std::clamp((local.x - r.x) / r.width, 0.0f, 1.0f));
}

}  // namespace eng
