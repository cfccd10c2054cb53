// Turned copies are drawn by the renderer itself into target textures: the turning and its
// filtering are SDL's, done once per copy instead of once per draw.
#include "engine/render/RotationCache.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

namespace eng {

namespace {
constexpr int kSteps = static_cast<int>(360.0f / RotationCache::kAngleStep);

// The remainder comes after rounding, so 359.9 degrees gives 720 and wraps to step 0. C++ keeps
// the sign of a remainder: -90 degrees gives -180, moved up to 540.
int StepOf(float degrees) {
    int step = static_cast<int>(std::lround(degrees / RotationCache::kAngleStep)) % kSteps;
    return step < 0 ? step + kSteps : step;
}

// The side of the turned copy: covers the turned source with a pixel to spare for filtering,
// and differs from the source's side by an even count so both centres fall on the same point.
int BoundingSide(float extent, int sourceSide) {
    // The small subtraction absorbs float error, so 100.0005 still counts as 100. For extent 70.7
    // and source side 50 the side is 71 + 2 = 73, an odd 23 more, so it becomes 74.
    int side = static_cast<int>(std::ceil(extent - 1e-3f)) + 2;
    if ((side - sourceSide) % 2 != 0) ++side;
    return side;
}
}  // namespace

std::size_t RotationCache::KeyHash::operator()(const Key& k) const {
    // The flip takes the two low bits and the zoom step, at most 7 for a stored key, the six above
    // them, so the fields do not overlap.
    std::size_t mix = static_cast<std::size_t>(k.step) << 8 | static_cast<std::size_t>(k.zoomStep) << 2 | static_cast<std::size_t>(k.flip);
    return std::hash<const void*>()(k.source) ^ mix * 0x9E3779B97F4A7C15ull;
}

// The cache owns its textures. They must go while the renderer still lives, since SDL destroys a
// renderer's textures along with it.
RotationCache::~RotationCache() {
    for (auto& [key, e] : entries) SDL_DestroyTexture(e.turned.texture);
}

float RotationCache::Snap(float degrees) { return StepOf(degrees) * kAngleStep; }

RotationCache::Turned RotationCache::Get(SDL_Texture* source, int width, int height, float degrees, bool flipX, bool flipY,
                                         float scale) {
    int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
    // Rounds up, so a copy is not enlarged again when drawn: scale 2 gives 3.1, so step 4 and zoom
    // 2.44. The small subtraction keeps a scale of exactly 1.25 on step 1 despite float error.
    int zoomStep = scale > 1 ? static_cast<int>(std::ceil(std::log(scale) / std::log(kZoomStep) - 1e-4)) : 0;
    float zoom = std::pow(kZoomStep, static_cast<float>(zoomStep));
    // The limit is one step above kMaxZoom, because scale 4 itself needs step 7, about 4.77. Step
    // 8, about 5.96, is refused.
    if (zoom > kMaxZoom * kZoomStep) return {};
    Key key{source, StepOf(degrees), flip, zoomStep};
    if (auto it = entries.find(key); it != entries.end()) {
        it->second.lastUsed = frame;
        return it->second.turned;
    }
    Turned turned = Make(source, width, height, key.step * kAngleStep, flip, zoom);
    // A failure is not stored, so the next call for this key tries again.
    if (!turned.texture) return turned;
    std::size_t size = std::size_t(4) * turned.width * turned.height;
    // The budget is soft: copies used in this frame stay, so the total can still go over it. The
    // size counted is the one left after cropping, four bytes per pixel.
    if (bytes + size > kBudgetBytes) DropUnused();
    bytes += size;
    entries.emplace(key, Entry{turned, frame});
    return turned;
}

RotationCache::Turned RotationCache::Make(SDL_Texture* source, int textureWidth, int textureHeight, float degrees, int flip,
                                          float zoom) {
    double radians = degrees * std::numbers::pi / 180.0;
    // A turned w x h rectangle spans w*c + h*s across and w*s + h*c down; at 90 degrees the two
    // sides simply swap.
    float c = static_cast<float>(std::abs(std::cos(radians))), s = static_cast<float>(std::abs(std::sin(radians)));
    const int width = static_cast<int>(std::lround(textureWidth * zoom)), height = static_cast<int>(std::lround(textureHeight * zoom));
    Turned t;
    // Taken from the rounded width, not the zoom asked for: 10 pixels at 1.25 become 13, so the
    // true zoom is 1.3.
    t.zoom = static_cast<float>(width) / textureWidth;
    t.width = BoundingSide(width * c + height * s, width);
    t.height = BoundingSide(width * s + height * c, height);
    t.texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, t.width, t.height);
    if (!t.texture) return {};

    // The caller's render target and the source's blend and tint are saved here and put back
    // below, as the copy is made in the middle of a frame.
    SDL_Texture* target = SDL_GetRenderTarget(renderer);
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    SDL_ScaleMode scale = SDL_ScaleModeLinear;
    Uint8 r = 255, g = 255, b = 255, a = 255;
    SDL_GetTextureBlendMode(source, &blend);
    SDL_GetTextureScaleMode(source, &scale);
    SDL_GetTextureColorMod(source, &r, &g, &b);
    SDL_GetTextureAlphaMod(source, &a);

    SDL_SetRenderTarget(renderer, t.texture);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
    SDL_RenderClear(renderer);
    // Copied as it is (no blending onto the transparent target, no tint): the copy is drawn
    // with the caller's blending and tint later.
    SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(source, 255, 255, 255);
    SDL_SetTextureAlphaMod(source, 255);
    // BoundingSide keeps the difference even, so these offsets are whole pixels and the source is
    // not blurred by a half-pixel shift.
    SDL_FRect dst{(t.width - width) * 0.5f, (t.height - height) * 0.5f, static_cast<float>(width), static_cast<float>(height)};
    SDL_RenderCopyExF(renderer, source, nullptr, &dst, degrees, nullptr, static_cast<SDL_RendererFlip>(flip));
    t.left = -t.width * 0.5f;
    t.top = -t.height * 0.5f;
    // Crop reads the current render target, so it must run before the target is put back. It may
    // also replace the texture, so the blend and scale modes are set on the copy afterwards.
    Crop(t);
    SDL_SetRenderTarget(renderer, target);

    SDL_SetTextureBlendMode(source, blend);
    SDL_SetTextureColorMod(source, r, g, b);
    SDL_SetTextureAlphaMod(source, a);
    SDL_SetTextureBlendMode(t.texture, blend);
    SDL_SetTextureScaleMode(t.texture, scale);
    ++made;
    return t;
}

void RotationCache::Crop(Turned& t) {
    std::vector<Uint32> pixels(std::size_t(t.width) * t.height);
    const int pitch = t.width * 4;
    // When reading or the smaller texture fails, the uncropped copy stays in use; it is larger but
    // draws the same.
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), pitch) != 0) return;
    int x0 = t.width, y0 = t.height, x1 = -1, y1 = -1;
    for (int y = 0; y < t.height; ++y)
        for (int x = 0; x < t.width; ++x)
            if (pixels[std::size_t(y) * t.width + x] >> 24) {
                x0 = std::min(x0, x), x1 = std::max(x1, x);
                y0 = std::min(y0, y), y1 = std::max(y1, y);
            }
    if (x1 < 0) x0 = y0 = x1 = y1 = 0;  // nothing shows: keep one transparent pixel
    const int w = x1 - x0 + 1, h = y1 - y0 + 1;
    if (w == t.width && h == t.height) return;
    SDL_Texture* cropped = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
    if (!cropped) return;
    // The pitch is still that of the full row, so SDL steps over the cropped columns: with width
    // 10, x0 2 and y0 3 it starts at pixel 32.
    SDL_UpdateTexture(cropped, nullptr, &pixels[std::size_t(y0) * t.width + x0], pitch);
    SDL_DestroyTexture(t.texture);
    t.texture = cropped;
    // The corner moves with the crop so the centre stays put: a left of -42 with 10 empty columns
    // becomes -32.
    t.left += x0;
    t.top += y0;
    t.width = w;
    t.height = h;
}

void RotationCache::DropUnused() {
    std::erase_if(entries, [&](auto& item) {
        const Entry& e = item.second;
        // Copies used in this frame have been handed to callers by Get, so their textures must not
        // be destroyed yet.
        if (e.lastUsed >= frame) return false;
        bytes -= std::size_t(4) * e.turned.width * e.turned.height;
        SDL_DestroyTexture(e.turned.texture);
        return true;
    });
}

}  // namespace eng
