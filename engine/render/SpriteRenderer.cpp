/*
 * Binds a sprite's fields and finds its texture for the current device. Visit drops the cached
 * layer place and texture, since the fields behind them may have changed.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/content/Fields.h"
#include "engine/render/RenderDevice.h"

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
    layer.Reset();
    texture = {};
}

TextureId SpriteRenderer::TextureOn(RenderDevice& device, std::uint64_t serial) const {
    // The result is kept per serial, an empty id for no sprite included, so frames on one device
    // load once.
    if (texture.serial != serial) {
        std::shared_ptr<Sprite> shown = sprite.Get();
        texture = {serial, shown ? device.Textures().Load(shown->file) : TextureId{}};
    }
    return texture.id;
}

}  // namespace eng
