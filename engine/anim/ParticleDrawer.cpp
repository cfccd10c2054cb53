/*
 * Draws an effect's particles in their stored order as squares, textured if the settings name a
 * sprite and filled otherwise. The texture is looked up once per call and shared by all of them.
 */
#include "engine/anim/ParticleDrawer.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderDevice.h"

namespace eng {

size_t DrawParticles(const ParticleSystem& system, RenderDevice& device, const Camera& camera) {
    const ParticleSettings& settings = system.Settings();
    TextureId texture;
    if (std::shared_ptr<Sprite> sprite = settings.sprite.Get()) texture = device.Textures().Load(sprite->file);
    const float ppm = camera.PixelsPerMetre();
    size_t drawn = 0;
    for (const Particle& p : system.Particles()) {
        float side = p.size * ppm;
        if (side <= 0 || p.color.a <= 0) continue;
        Vec2 at = camera.WorldToCanvas(p.position);
        // The margin is a whole side although the square reaches only half a side from its centre,
        // so some just outside still count as drawn.
        if (at.x + side < 0 || at.y + side < 0 || at.x - side > kCanvasWidth || at.y - side > kCanvasHeight) continue;
        // From centre to corner: 0.2 metres at 100 pixels per metre is a side of 20, so a centre
        // at x = 50 starts at 40.
        SDL_FRect dst{at.x - side * 0.5f, at.y - side * 0.5f, side, side};
        if (texture) {
            SpriteDraw d;
            d.dst = dst;
            d.tint = p.color;
            device.DrawSprite(texture, d);
        } else {
            device.FillRect(dst, p.color);
        }
        ++drawn;
    }
    return drawn;
}

}  // namespace eng
