// An interface picture: its sprite stretched over the element's rect (a plain colour rect when
// it has none), tinted by its colour, optionally cut to a fill amount (bars). Takes the pointer
// by default.
#pragma once
#include "engine/content/Assets.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace eng {

class Image : public Graphic {
public:
    Image() : Graphic(true) {}

    const AssetRef<Sprite>& GetSprite() const { return sprite; }
    void SetSprite(AssetRef<Sprite> value) { sprite = std::move(value); }
    void SetSprite(const std::string& path) { sprite = AssetRef<Sprite>(path); }
    Fill FillMethod() const { return fillMethod; }
    void SetFillMethod(Fill value) { fillMethod = value; }
    // 0..1; values outside show as empty or full.
    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float value) { fillAmount = value; }

    void Draw(const UiDrawContext& context, const UiNode& node) override;
    void Visit(Fields& f) override;

private:
    AssetRef<Sprite> sprite;
    Fill fillMethod = Fill::None;
    float fillAmount = 1;
};

}  // namespace eng

SWARM_ENUM_NAMES(eng::Fill, {eng::Fill::None, "None"}, {eng::Fill::FromLeft, "FromLeft"},
                 {eng::Fill::FromRight, "FromRight"}, {eng::Fill::FromBottom, "FromBottom"},
                 {eng::Fill::FromTop, "FromTop"});
