/*
 * Draws an interface element's sprite, or a flat colour without one. Draw turns the node's rect
 * and screen map into a destination, pivot and angle, then picks nine-slice, plain sprite or
 * colour fill. The plain sprite leaves the fill to the device; the other two crop their rect here
 * through Cropped.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/content/ComponentRegistry.h"
#include "engine/content/Fields.h"
#include "engine/ui/RectTransform.h"

namespace eng {

SWARM_COMPONENT(Image);

namespace {
// The filled part of an unrotated rect (y down).
SDL_FRect Cropped(SDL_FRect r, Fill fill, float amount) {
    amount = std::clamp(amount, 0.0f, 1.0f);
    switch (fill) {
        case Fill::FromLeft: r.w *= amount; break;
        case Fill::FromRight: r.x += r.w * (1 - amount); r.w *= amount; break;
        case Fill::FromTop: r.h *= amount; break;
        case Fill::FromBottom: r.y += r.h * (1 - amount); r.h *= amount; break;
        case Fill::None: break;
    }
    return r;
}
}  // namespace

void Image::Visit(Fields& f) {
    f.Field("sprite", sprite);
    VisitGraphic(f);
    f.Field("fillMethod", fillMethod);
    f.Field("fillAmount", fillAmount);
    f.Field("imageType", imageType);
    f.Field("border", border);
}

void Image::Draw(const UiDrawContext& context, const UiNode& node) {
    if (fillMethod != Fill::None && fillAmount <= 0) return;
    const Affine2& m = node.toScreen;
    Vec2 pivot = node.rect->Pivot();
    float w = node.localRect.width * m.ScaleX(), h = node.localRect.height * m.ScaleY();
    Vec2 at = m.Apply({0, 0});  // the pivot on screen
    SpriteDraw d;
    // Element space is y up and the screen y down, so the top edge lies (1 - pivot.y) * h above
    // the pivot: with pivot.y 0.25 and h 40, 30 pixels above. d.pivot is flipped for the same
    // reason.
    d.dst = {at.x - pivot.x * w, at.y - (1 - pivot.y) * h, w, h};
    d.pivot = {pivot.x, 1 - pivot.y};
    d.angle = std::atan2(m.b, m.a) * kRad2Deg;
    d.tint = DrawColor(node);
    d.fill = fillMethod;
    d.fillAmount = fillAmount;
    std::shared_ptr<Sprite> s = sprite.Get();
    if (s && imageType == ImageType::Sliced) {
        // The pivot stays at the same canvas point when the fill crops the rect.
        SDL_FRect full = d.dst;
        d.dst = Cropped(full, fillMethod, fillAmount);
        // The new pivot is a fraction of the cropped rect and may fall outside 0..1: a 100 wide
        // rect with pivot 0.5, cut to 25 from the left, gets 50 / 25 = 2. The test avoids dividing
        // by an empty side.
        if (d.dst.w > 0 && d.dst.h > 0)
            d.pivot = {(full.x + pivot.x * full.w - d.dst.x) / d.dst.w, (full.y + (1 - pivot.y) * full.h - d.dst.y) / d.dst.h};
        SliceBorder b{border.left, border.right, border.top, border.bottom};
        context.device.DrawSliced(context.device.Textures().Load(s->file), d, b, m.ScaleX());
    } else if (s) {
        context.device.DrawSprite(context.device.Textures().Load(s->file), d);
    } else {
        context.device.FillRect(Cropped(d.dst, fillMethod, fillAmount), d.tint);
    }
}

}  // namespace eng
