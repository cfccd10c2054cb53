/*
 * Queues the enabled particle systems of an object for sorted drawing and later draws each one
 * when its item comes back.
 */
#include "engine/anim/ParticleDrawPass.h"

#include "engine/anim/ParticleDrawer.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/render/SortingLayers.h"

namespace eng {

SWARM_DRAW_PASS(ParticleDrawPass);

bool ParticleDrawPass::Collect(const GameObject& object, bool claimed, DrawList& list) {
    for (ParticleSystem* p : object.GetComponents<ParticleSystem>())
        if (p->Enabled())
            list.Add(*this, p, SortingLayers::IndexOf(p->Settings().sortingLayerName), p->Settings().sortingOrder);
    // Passed on unchanged: adding particles does not claim the object.
    return claimed;
}

void ParticleDrawPass::DrawItem(void* item, const DrawContext& context) {
    // The item is the ParticleSystem pointer queued by Collect, so the two must agree on the type.
    if (context.camera) DrawParticles(*static_cast<const ParticleSystem*>(item), context.device, *context.camera);
}

}  // namespace eng
