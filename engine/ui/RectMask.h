// Clips everything below this element to its rect, for drawing and for the pointer alike (the
// viewport of a scrolling list).
#pragma once
#include "engine/core/Component.h"

namespace eng {

class RectMask : public Component {
public:
    void Visit(Fields& f) override;
};

}  // namespace eng
