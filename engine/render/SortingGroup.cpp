/*
 * Binds a group's layer name and order to its fields, then forgets the layer's cached place.
 */
#include "engine/render/SortingGroup.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/content/Fields.h"

namespace eng {

SWARM_COMPONENT(SortingGroup);

void SortingGroup::Visit(Fields& f) {
    f.Field("sortingLayerName", sortingLayerName);
    f.Field("sortingOrder", sortingOrder);
    layer.Reset();
}

}  // namespace eng
