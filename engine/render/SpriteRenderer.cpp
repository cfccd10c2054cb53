#include "engine/render/SpriteRenderer.h"

#include "engine/anim/Animator.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/content/Fields.h"

namespace eng {

SWARM_COMPONENT(SpriteRenderer);

void SpriteRenderer::Visit(Fields& f) {
    f.Field("sprite", sprite);
    f.Field("color", color);
    f.Field("flipX", flipX);
    f.Field("flipY", flipY);
    f.Field("sortingLayerName", sortingLayerName);
    f.Field("sortingOrder", sortingOrder);
    f.Field("pixelsPerUnit", pixelsPerUnit);
    f.Field("material", material);
}

// At start every component of the object exists, whether it was loaded or added in code. A clip
// without sprite keys reports "": the sprite shown stays.
void SpriteRenderer::OnStart() {
    Animator* animator = GetComponent<Animator>();
    if (!animator) return;
    if (!animator->CurrentSprite().empty()) SetSprite(animator->CurrentSprite());
    animator->onSpriteChanged.AddListener([this](const std::string& path) {
        if (!path.empty()) SetSprite(path);
    }, this);
}

}  // namespace eng
