// An interface picture: its sprite stretched over the element's rect (a plain colour rect when
// it has none), tinted by its colour, optionally cut to a fill amount (bars). A Sliced image is
// drawn nine-slice: its border (source pixels) keeps the corners at their size while the edges
// and centre stretch (panels, buttons); a fill then crops the rect it is sliced into, so a bar
// keeps its end caps. Takes the pointer by default.
#pragma once
#include "engine/content/Assets.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectOffset.h"

namespace eng {

enum class ImageType { Simple, Sliced };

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
    ImageType Type() const { return imageType; }
    void SetType(ImageType value) { imageType = value; }
    // Source pixels of the sprite kept unstretched at each side by a Sliced image.
    const RectOffset& Border() const { return border; }
    void SetBorder(const RectOffset& value) { border = value; }

    void Draw(const UiDrawContext& context, const UiNode& node) override;
    void Visit(Fields& f) override;

private:
    AssetRef<Sprite> sprite;
    Fill fillMethod = Fill::None;
    float fillAmount = 1;
    ImageType imageType = ImageType::Simple;
    RectOffset border;
};

}  // namespace eng

SWARM_ENUM_NAMES(eng::ImageType, {eng::ImageType::Simple, "Simple"}, {eng::ImageType::Sliced, "Sliced"});
SWARM_ENUM_NAMES(eng::Fill, {eng::Fill::None, "None"}, {eng::Fill::FromLeft, "FromLeft"},
                 {eng::Fill::FromRight, "FromRight"}, {eng::Fill::FromBottom, "FromBottom"},
                 {eng::Fill::FromTop, "FromTop"});
