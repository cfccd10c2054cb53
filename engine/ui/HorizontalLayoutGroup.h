// Lays out this element's children in a row, left to right (see RunLayoutGroup).
#pragma once
#include "engine/ui/RunLayoutGroup.h"

namespace eng {

class HorizontalLayoutGroup : public RunLayoutGroup {
public:
    HorizontalLayoutGroup() : RunLayoutGroup(true) {}
    void Visit(Fields& f) override;
};

}  // namespace eng
