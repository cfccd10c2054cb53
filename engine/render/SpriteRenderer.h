// Draws a sprite at its object's transform in the world: centred on the position, sized by the
// image's pixels over pixelsPerUnit times the world scale, turned by the z angle. Sorted with the
// other sprites by sorting layer (content/render.json), then order in layer, then scene order.
// An Animator on the same object sets the sprite it shows here. The layer's place and the
// texture on the drawing device are kept, so drawing looks up neither by name.
#pragma once
#include <cstdint>
#include <string>

#include "engine/content/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"

namespace eng {

class RenderDevice;

class SpriteRenderer : public Component {
public:
    const AssetRef<Sprite>& GetSprite() const { return sprite; }
    void SetSprite(AssetRef<Sprite> value) {
        sprite = std::move(value);
        texture = {};
    }
    // A content path; "" shows nothing.
    void SetSprite(const std::string& path) {
        sprite.SetPath(path);
        texture = {};
    }
    // The sprite's texture on `device` (`serial` names it), loaded on first use; none without a sprite.
    TextureId TextureOn(RenderDevice& device, std::uint64_t serial) const;

    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    bool FlipX() const { return flipX; }
    void SetFlipX(bool value) { flipX = value; }
    bool FlipY() const { return flipY; }
    void SetFlipY(bool value) { flipY = value; }
    const std::string& SortingLayerName() const { return sortingLayerName; }
    void SetSortingLayerName(std::string name) {
        sortingLayerName = std::move(name);
        layer.Reset();
    }
    int SortingLayerId() const { return layer.IndexOf(sortingLayerName); }
    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int order) { sortingOrder = order; }
    float PixelsPerUnit() const { return pixelsPerUnit; }
    void SetPixelsPerUnit(float value) { pixelsPerUnit = value; }

    // This sprite's own parameters: changing them changes no other sprite.
    Material& GetMaterial() { return material; }
    const Material& GetMaterial() const { return material; }
    void SetMaterial(const Material& value) { material = value; }
    // The device's blink, from the material's "_BlinkStrength".
    float Blink() const { return material.GetFloat(Material::kBlinkStrength); }

    void Visit(Fields& f) override;

private:
    AssetRef<Sprite> sprite;
    Color color;
    bool flipX = false;
    bool flipY = false;
    std::string sortingLayerName = "Default";
    SortingLayers::Slot layer;
    int sortingOrder = 0;
    float pixelsPerUnit = 100;
    Material material;
    struct CachedTexture {
        std::uint64_t serial = 0;  // of the device it was loaded on; 0: none
        TextureId id;
    };
    mutable CachedTexture texture;
};

}  // namespace eng
