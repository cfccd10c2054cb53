#include "engine/ui/LayoutGroup.h"

#include <algorithm>

#include "engine/content/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace eng {

namespace {
RectTransform* Laid(Transform* child) {
    GameObject& o = child->GetGameObject();
    if (!o.ActiveSelf()) return nullptr;
    RectTransform* rt = o.GetComponent<RectTransform>();
    return rt && rt->Enabled() ? rt : nullptr;
}

float Axis(Vec2 v, bool x) { return x ? v.x : v.y; }
}  // namespace

void LayoutGroup::VisitLayout(Fields& f) {
    f.Field("padding", padding);
    f.Field("spacing", spacing);
    f.Field("childAlignment", childAlignment);
    f.Field("childControlWidth", childControlWidth);
    f.Field("childControlHeight", childControlHeight);
    f.Field("fitChildren", fitChildren);
}

std::vector<std::optional<LayoutPlacement>> LayoutGroup::Arrange(const UiRect& rect,
                                                                 const std::vector<Transform*>& children) const {
    std::vector<std::optional<LayoutPlacement>> out(children.size());
    std::vector<size_t> laid;
    for (size_t i = 0; i < children.size(); ++i)
        if (Laid(children[i])) laid.push_back(i);
    if (laid.empty()) return out;

    const float left = rect.x + padding.left, bottom = rect.y + padding.bottom;
    const float innerW = rect.width - padding.left - padding.right;
    const float innerH = rect.height - padding.top - padding.bottom;
    const float mainRoom = horizontal ? innerW : innerH, crossRoom = horizontal ? innerH : innerW;
    const bool controlMain = horizontal ? childControlWidth : childControlHeight;
    const bool controlCross = horizontal ? childControlHeight : childControlWidth;
    const float n = static_cast<float>(laid.size());
    const float share = std::max(0.0f, (mainRoom - spacing * (n - 1)) / n);

    std::vector<Vec2> sizes;  // (along the run, across it)
    float total = spacing * (n - 1);
    for (size_t i : laid) {
        Vec2 own = Laid(children[i])->SizeDelta();
        Vec2 s{controlMain ? share : Axis(own, horizontal), controlCross ? crossRoom : Axis(own, !horizontal)};
        total += s.x;
        sizes.push_back(s);
    }

    const float hFrac = HorizontalFraction(childAlignment), vFrac = VerticalFraction(childAlignment);
    // The run starts at its leading edge: the left for a row, the top for a column.
    float cursor = horizontal ? left + (innerW - total) * hFrac : bottom + innerH - (innerH - total) * (1 - vFrac);
    for (size_t k = 0; k < laid.size(); ++k) {
        RectTransform* rt = Laid(children[laid[k]]);
        Vec2 s = sizes[k];
        Vec2 size = horizontal ? Vec2{s.x, s.y} : Vec2{s.y, s.x};
        Vec2 min;
        if (horizontal) {
            min = {cursor, bottom + (innerH - size.y) * vFrac};
            cursor += size.x + spacing;
        } else {
            min = {left + (innerW - size.x) * hFrac, cursor - size.y};
            cursor -= size.y + spacing;
        }
        Vec2 pivot = rt->Pivot();
        out[laid[k]] = LayoutPlacement{size, {min.x + size.x * pivot.x, min.y + size.y * pivot.y}};
    }
    return out;
}

void LayoutGroup::FitOwnSize(RectTransform& own, const UiRect& parentRect) const {
    if (!fitChildren || (horizontal ? childControlWidth : childControlHeight)) return;
    float need = horizontal ? padding.left + padding.right : padding.top + padding.bottom;
    int count = 0;
    for (Transform* child : own.GetTransform().Children())
        if (RectTransform* rt = Laid(child)) {
            need += Axis(rt->SizeDelta(), horizontal);
            ++count;
        }
    if (count > 1) need += spacing * (count - 1);
    float span = Axis(own.AnchorMax() - own.AnchorMin(), horizontal) * (horizontal ? parentRect.width : parentRect.height);
    Vec2 delta = own.SizeDelta();
    (horizontal ? delta.x : delta.y) = need - span;
    own.SetSizeDelta(delta);
}

}  // namespace eng
