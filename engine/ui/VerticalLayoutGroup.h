// Lays out this element's children in a column, top to bottom (see RunLayoutGroup).
#pragma once
#include "engine/ui/RunLayoutGroup.h"

namespace eng {

class VerticalLayoutGroup : public RunLayoutGroup {
public:
    VerticalLayoutGroup() : RunLayoutGroup(false) {}
    void Visit(Fields& f) override;
};

}  // namespace eng
