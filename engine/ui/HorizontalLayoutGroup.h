// Lays out this element's children in a row, left to right (see LayoutGroup).
#pragma once
#include "engine/ui/LayoutGroup.h"

namespace eng {

class HorizontalLayoutGroup : public LayoutGroup {
public:
    HorizontalLayoutGroup() : LayoutGroup(true) {}
    void Visit(Fields& f) override;
};

}  // namespace eng
