// Draws the sprites below this object as one unit: the group takes its own place among the
// other sprites by its sorting layer and order, and its sprites sort among themselves by theirs.
// The outermost group of a sprite decides; groups inside a group do not nest.
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/render/SortingLayers.h"

namespace eng {

class SortingGroup : public Component {
public:
    const std::string& SortingLayerName() const { return sortingLayerName; }
    void SetSortingLayerName(std::string name) {
        sortingLayerName = std::move(name);
        layer.Reset();
    }
    int SortingLayerId() const { return layer.IndexOf(sortingLayerName); }
    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int order) { sortingOrder = order; }

    void Visit(Fields& f) override;

private:
    std::string sortingLayerName = "Default";
    SortingLayers::Slot layer;
    int sortingOrder = 0;
};

}  // namespace eng
