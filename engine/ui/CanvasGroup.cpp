/*
 * Visits the group's fields and answers whether an object may be interacted with, by looking for a
 * blocking group up its chain of parents.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/content/Fields.h"
#include "engine/core/GameObject.h"

namespace eng {

SWARM_COMPONENT(CanvasGroup);

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
    // Starts at the object itself, so a group governs its own element too. An interactable group
    // further down can't undo a blocking one above it.
    for (const Transform* t = &object.GetTransform(); t; t = t->Parent())
        if (t->GetGameObject().FindComponent<CanvasGroup>([](const CanvasGroup& g) { return g.Enabled() && !g.interactable; }))
            return false;
    return true;
}

void CanvasGroup::Visit(Fields& f) {
    f.Field("alpha", alpha);
    f.Field("interactable", interactable);
    f.Field("blocksRaycasts", blocksRaycasts);
}

}  // namespace eng
