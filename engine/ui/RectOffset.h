// Padding inside a rect, in canvas pixels (whole numbers, as authored).
#pragma once
#include "engine/content/Fields.h"

namespace eng {

struct RectOffset {
    int left = 0, right = 0, top = 0, bottom = 0;

    void Visit(Fields& f) {
        f.Field("left", left);
        f.Field("right", right);
        f.Field("top", top);
        f.Field("bottom", bottom);
    }
    bool operator==(const RectOffset&) const = default;
};

}  // namespace eng
