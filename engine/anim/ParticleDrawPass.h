// The render pass of particle effects: each enabled ParticleSystem sorts among the sprites by
// its settings' sortingLayerName and sortingOrder and is drawn there by DrawParticles.
#pragma once
#include "engine/render/DrawPass.h"

namespace eng {

class ParticleDrawPass final : public DrawPass {
public:
    bool Collect(const GameObject& object, bool claimed, DrawList& list) override;
    void DrawItem(void* item, const DrawContext& context) override;
};

}  // namespace eng
