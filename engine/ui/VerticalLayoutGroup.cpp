/*
 * Adds no fields of its own; Visit exposes what VisitRun does.
 */
#include "engine/ui/VerticalLayoutGroup.h"

#include "engine/content/ComponentRegistry.h"

namespace eng {

SWARM_COMPONENT(VerticalLayoutGroup);

void VerticalLayoutGroup::Visit(Fields& f) { VisitRun(f); }

}  // namespace eng
