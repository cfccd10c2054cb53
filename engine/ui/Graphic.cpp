/*
 * Visits the fields that drawn elements share and mixes their draw colour; tint is not visited, so
 * authored data leaves it alone.
 */
#include "engine/ui/Graphic.h"

#include "engine/content/Fields.h"

namespace eng {

void Graphic::VisitGraphic(Fields& f) {
    f.Field("color", color);
    f.Field("raycastTarget", raycastTarget);
}

Color Graphic::DrawColor(const UiNode& node) const {
    return {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a * node.alpha};
}

}  // namespace eng
