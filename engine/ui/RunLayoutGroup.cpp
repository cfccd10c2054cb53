/*
 * Places children one after another along a row or column and can size the group to hold them.
 * Arrange first settles each child's size and the run's total length, then uses that total to find
 * the starting edge and steps a cursor from child to child. FitOwnSize adds up the same lengths
 * and spacing, plus padding, to set the group's own length. Both work in run and cross axes, with
 * `horizontal` deciding which is x.
 */
#include "engine/ui/RunLayoutGroup.h"

#include <algorithm>

#include "engine/content/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace eng {

namespace {
float Axis(Vec2 v, bool x) { return x ? v.x : v.y; }
}  // namespace

void RunLayoutGroup::VisitRun(Fields& f) {
    VisitLayout(f);
    f.Field("spacing", spacing);
    f.Field("childControlWidth", childControlWidth);
    f.Field("childControlHeight", childControlHeight);
}

std::vector<std::optional<LayoutPlacement>> RunLayoutGroup::Arrange(const UiRect& rect,
                                                                    const std::vector<Transform*>& children) const {
    // One entry per child, in the same order; a child that PlacedIndices leaves out keeps an empty
    // entry.
    std::vector<std::optional<LayoutPlacement>> out(children.size());
    std::vector<size_t> laid = PlacedIndices(children);
    if (laid.empty()) return out;

    const UiRect inner = Inner(rect);
    const float mainRoom = horizontal ? inner.width : inner.height, crossRoom = horizontal ? inner.height : inner.width;
    const bool controlMain = horizontal ? childControlWidth : childControlHeight;
    const bool controlCross = horizontal ? childControlHeight : childControlWidth;
    const float n = static_cast<float>(laid.size());
    // Three children in 320 with spacing 10 get (320 - 20) / 3 = 100 each; the floor of 0 covers
    // spacing wider than the room.
    const float share = std::max(0.0f, (mainRoom - spacing * (n - 1)) / n);

    std::vector<Vec2> sizes;  // (along the run, across it)
    float total = spacing * (n - 1);
    for (size_t i : laid) {
        Vec2 own = Placed(children[i])->SizeDelta();
        Vec2 s{controlMain ? share : Axis(own, horizontal), controlCross ? crossRoom : Axis(own, !horizontal)};
        total += s.x;
        sizes.push_back(s);
    }

    // The run starts at its leading edge: the left for a row, the top for a column.
    Vec2 block = BlockOrigin(inner, horizontal ? Vec2{total, 0} : Vec2{0, total});
    // Rects are y up, so a column starts at its top and subtracts. Two children 50 high with
    // spacing 10 from block.y 0 start at 110 and get lower edges 60 and 0.
    float cursor = horizontal ? block.x : block.y + total;
    for (size_t k = 0; k < laid.size(); ++k) {
        RectTransform* rt = Placed(children[laid[k]]);
        Vec2 s = sizes[k];
        Vec2 size = horizontal ? Vec2{s.x, s.y} : Vec2{s.y, s.x};
        // Found per child, so children of different sizes each align across the run on their own;
        // only the cross coordinate is used.
        Vec2 cross = BlockOrigin(inner, size);
        Vec2 min;
        if (horizontal) {
            min = {cursor, cross.y};
            cursor += size.x + spacing;
        } else {
            min = {cross.x, cursor - size.y};
            cursor -= size.y + spacing;
        }
        out[laid[k]] = At(*rt, min, size);
    }
    return out;
}

void RunLayoutGroup::FitOwnSize(RectTransform& own, const UiRect& parentRect) const {
    // When the group controls the run axis, child lengths come from the group's length, so fitting
    // it to them would be circular.
    if (!FitChildren() || (horizontal ? childControlWidth : childControlHeight)) return;
    const RectOffset& pad = Padding();
    float need = horizontal ? pad.left + pad.right : pad.top + pad.bottom;
    int count = 0;
    for (Transform* child : own.GetTransform().Children())
        if (RectTransform* rt = Placed(child)) {
            need += Axis(rt->SizeDelta(), horizontal);
            ++count;
        }
    // Without the guard an empty group would lose one spacing from its padding.
    if (count > 1) need += spacing * (count - 1);
    SetLength(own, parentRect, horizontal, need);
}

}  // namespace eng
