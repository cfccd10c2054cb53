// Draws a sprite at its object's transform in the world: centred on the position, sized by the
// image's pixels over pixelsPerUnit times the world scale, turned by the z angle. Sorted with the
// other sprites by sorting layer (content/render.json), then order in layer, then scene order.
// Follows an Animator on the same object: each sprite the animator shows replaces this one.
#pragma once
#include <string>

#include "engine/content/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"

namespace eng {

class SpriteRenderer : public Component {
public:
    const AssetRef<Sprite>& GetSprite() const { return sprite; }
    void SetSprite(AssetRef<Sprite> value) { sprite = std::move(value); }
    // A content path; "" shows nothing.
    void SetSprite(const std::string& path) { sprite = AssetRef<Sprite>(path); }

    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    bool FlipX() const { return flipX; }
    void SetFlipX(bool value) { flipX = value; }
    bool FlipY() const { return flipY; }
    void SetFlipY(bool value) { flipY = value; }
    const std::string& SortingLayerName() const { return sortingLayerName; }
    void SetSortingLayerName(std::string name) { sortingLayerName = std::move(name); }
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
    void OnStart() override;

private:
    AssetRef<Sprite> sprite;
    Color color;
    bool flipX = false;
    bool flipY = false;
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
    float pixelsPerUnit = 100;
    Material material;
};

}  // namespace eng
