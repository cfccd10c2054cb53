/*
 * Registers the row layout and visits its fields through the shared VisitRun.
 */
#include "engine/ui/HorizontalLayoutGroup.h"

#include "engine/content/ComponentRegistry.h"

namespace eng {

SWARM_COMPONENT(HorizontalLayoutGroup);

void HorizontalLayoutGroup::Visit(Fields& f) { VisitRun(f); }

}  // namespace eng
