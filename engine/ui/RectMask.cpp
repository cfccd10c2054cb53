/*
 * Registers the mask, which has no fields of its own to visit.
 */
#include "engine/ui/RectMask.h"

#include "engine/content/ComponentRegistry.h"

namespace eng {

SWARM_COMPONENT(RectMask);

void RectMask::Visit(Fields&) {}

}  // namespace eng
