/*
 * Shared steps of the layout groups. Placed decides which children count, Inner takes off the
 * padding, BlockOrigin aligns the whole block in what is left, and At turns a child's lower-left
 * corner into the pivot position that layout works with. Setters go through Change, so setting an
 * equal value doesn't mark the layout dirty.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/content/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace eng {

void LayoutGroup::VisitLayout(Fields& f) {
    f.Field("padding", padding);
    f.Field("childAlignment", childAlignment);
    f.Field("fitChildren", fitChildren);
}

void LayoutGroup::SetPadding(const RectOffset& value) { Change(padding, value); }
void LayoutGroup::SetChildAlignment(Alignment value) { Change(childAlignment, value); }
void LayoutGroup::SetFitChildren(bool value) { Change(fitChildren, value); }

void LayoutGroup::MarkLayoutDirty() {
    if (auto* rt = GetComponent<RectTransform>()) rt->MarkLayoutDirty();
}

RectTransform* LayoutGroup::Placed(Transform* child) {
    GameObject& o = child->GetGameObject();
    if (!o.ActiveSelf()) return nullptr;
    RectTransform* rt = o.GetComponent<RectTransform>();
    return rt && rt->Enabled() ? rt : nullptr;
}

std::vector<size_t> LayoutGroup::PlacedIndices(const std::vector<Transform*>& children) {
    std::vector<size_t> out;
    for (size_t i = 0; i < children.size(); ++i)
        if (Placed(children[i])) out.push_back(i);
    return out;
}

UiRect LayoutGroup::Inner(const UiRect& rect) const {
    // y is up, so the origin is the lower-left corner and it is the bottom padding that moves it.
    return {rect.x + padding.left, rect.y + padding.bottom, rect.width - padding.left - padding.right,
            rect.height - padding.top - padding.bottom};
}

Vec2 LayoutGroup::BlockOrigin(const UiRect& inner, Vec2 size) const {
    // The fraction shares out the spare space: 300 inside, a block of 200 and a fraction of 0.5
    // shift it by 50. A block larger than the inner rect makes the spare space negative and sticks
    // out.
    return {inner.x + (inner.width - size.x) * HorizontalFraction(childAlignment),
            inner.y + (inner.height - size.y) * VerticalFraction(childAlignment)};
}

LayoutPlacement LayoutGroup::At(const RectTransform& child, Vec2 min, Vec2 size) {
    Vec2 pivot = child.Pivot();
    return {size, {min.x + size.x * pivot.x, min.y + size.y * pivot.y}};
}

void LayoutGroup::SetLength(RectTransform& own, const UiRect& parentRect, bool horizontal, float length) {
    // The reverse of RectIn, where size is the anchors' span plus sizeDelta: anchors spanning half
    // of a 400 wide parent give 200, so a length of 260 needs a sizeDelta of 60. The other axis
    // keeps its value.
    Vec2 span = own.AnchorMax() - own.AnchorMin();
    float anchored = horizontal ? span.x * parentRect.width : span.y * parentRect.height;
    Vec2 delta = own.SizeDelta();
    (horizontal ? delta.x : delta.y) = length - anchored;
    own.SetSizeDelta(delta);
}

}  // namespace eng
