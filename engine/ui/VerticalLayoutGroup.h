// Lays out this element's children in a column, top to bottom (see LayoutGroup).
#pragma once
#include "engine/ui/LayoutGroup.h"

namespace eng {

class VerticalLayoutGroup : public LayoutGroup {
public:
    VerticalLayoutGroup() : LayoutGroup(false) {}
    void Visit(Fields& f) override;
};

}  // namespace eng
