// Shared drawing over an SDL renderer with a logical canvas; the back ends own the target.
#include "engine/render/RenderDevice.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Log.h"
#include "engine/render/SdlColor.h"

namespace eng {

namespace {

// Crops the destination to the filled part and the source to the texels shown there.
// False when nothing is left to draw.
bool ApplyFill(const SpriteDraw& d, SDL_Rect& src, SDL_FRect& dst) {
    if (d.fill == Fill::None) return true;
    float amount = std::clamp(d.fillAmount, 0.0f, 1.0f);
    if (amount <= 0) return false;
    bool horizontal = d.fill == Fill::FromLeft || d.fill == Fill::FromRight;
    int& srcPos = horizontal ? src.x : src.y;
    int& srcLen = horizontal ? src.w : src.h;
    float& dstPos = horizontal ? dst.x : dst.y;
    float& dstLen = horizontal ? dst.w : dst.h;
    int fullSrc = srcLen;
    srcLen = std::max(1, static_cast<int>(std::lround(fullSrc * amount)));
    // The kept part is at the start of the destination (left or top) for FromLeft and FromTop.
    bool keepStart = d.fill == Fill::FromLeft || d.fill == Fill::FromTop;
    if (!keepStart) dstPos += dstLen * (1 - amount);
    dstLen *= amount;
    // A flipped sprite shows the texture's other end at the same place on screen.
    bool flipped = horizontal ? d.flipX : d.flipY;
    if (keepStart == flipped) srcPos = fullSrc - srcLen;
    return true;
}

}  // namespace

RenderDevice::RenderDevice(SDL_Renderer* renderer) : renderer(renderer) {
    SDL_RenderSetLogicalSize(renderer, kCanvasWidth, kCanvasHeight);
    textures = std::make_unique<TextureCache>(renderer);
    texts = std::make_unique<TextCache>(renderer);
    SDL_RendererInfo info{};
    const Uint32 cpuTurning = SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE;
    if (SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & cpuTurning) == cpuTurning)
        rotations = std::make_unique<RotationCache>(renderer);
}

RenderDevice::~RenderDevice() { ReleaseRenderer(); }

void RenderDevice::ReleaseRenderer() {
    rotations.reset();
    texts.reset();
    textures.reset();
    if (renderer) SDL_DestroyRenderer(renderer);
    renderer = nullptr;
}

void RenderDevice::BeginFrame(Color background) {
    if (rotations) rotations->NextFrame();
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_Color c = ToSdlColor(background);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, 255);
    SDL_FRect canvas{0, 0, static_cast<float>(kCanvasWidth), static_cast<float>(kCanvasHeight)};
    SDL_RenderFillRectF(renderer, &canvas);
}

void RenderDevice::EndFrame() {
    for (const std::string& path : pendingScreenshots) {
        if (SaveScreenshot(path)) Log::Info("Screenshot written: " + path);
    }
    pendingScreenshots.clear();
    Present();
}

void RenderDevice::DrawSprite(TextureId id, const SpriteDraw& d) {
    const Texture* t = textures->Get(id);
    if (!t || !t->texture) return;
    SDL_Rect src{0, 0, t->width, t->height};
    SDL_FRect dst = d.dst;
    if (!ApplyFill(d, src, dst)) return;
    // The pivot stays at the same canvas point when the fill crops the rect.
    SDL_FPoint centre{d.dst.x + d.pivot.x * d.dst.w - dst.x, d.dst.y + d.pivot.y * d.dst.h - dst.y};

    SDL_Color c = ToSdlColor(d.tint);
    SDL_SetTextureColorMod(t->texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(t->texture, c.a);
    Copy(t->texture, t->width, t->height, src, dst, d, centre);

    float blink = std::clamp(d.blink, 0.0f, 1.0f);
    if (blink <= 0) return;
    if (SDL_Texture* white = textures->Silhouette(id)) {
        SDL_SetTextureAlphaMod(white, ColorByte(blink * d.tint.a));
        Copy(white, t->width, t->height, src, dst, d, centre);
    }
}

void RenderDevice::Copy(SDL_Texture* texture, int width, int height, const SDL_Rect& src, const SDL_FRect& dst,
                        const SpriteDraw& d, const SDL_FPoint& centre) {
    int flip = (d.flipX ? SDL_FLIP_HORIZONTAL : 0) | (d.flipY ? SDL_FLIP_VERTICAL : 0);
    const bool turned = flip != 0 || RotationCache::Snap(d.angle) != 0;
    const float sx = dst.w / src.w, sy = dst.h / src.h;
    // A turned copy stands for the whole texture scaled alike on both axes: cropped (filled) or
    // stretched sprites are turned by SDL as they are drawn.
    const bool whole = src.w == width && src.h == height;
    if (rotations && !turned) {
        SDL_RenderCopyF(renderer, texture, &src, &dst);
        return;
    }
    if (!turned || !rotations || !whole || std::abs(sx - sy) > 0.01f * std::max(sx, sy)) {
        SDL_RenderCopyExF(renderer, texture, &src, &dst, d.angle, &centre, static_cast<SDL_RendererFlip>(flip));
        return;
    }
    RotationCache::Turned copy = rotations->Get(texture, width, height, d.angle, d.flipX, d.flipY, std::max(sx, sy));
    if (!copy.texture) {
        SDL_RenderCopyExF(renderer, texture, &src, &dst, d.angle, &centre, static_cast<SDL_RendererFlip>(flip));
        return;
    }
    Uint8 r = 255, g = 255, b = 255, a = 255;
    SDL_GetTextureColorMod(texture, &r, &g, &b);
    SDL_GetTextureAlphaMod(texture, &a);
    SDL_SetTextureColorMod(copy.texture, r, g, b);
    SDL_SetTextureAlphaMod(copy.texture, a);
    // The rect's centre turned about the pivot is where the copy's centre goes.
    const double radians = RotationCache::Snap(d.angle) * std::numbers::pi / 180.0;
    const float cs = static_cast<float>(std::cos(radians)), sn = static_cast<float>(std::sin(radians));
    const float px = dst.x + centre.x, py = dst.y + centre.y;
    const float ox = dst.w * 0.5f - centre.x, oy = dst.h * 0.5f - centre.y;
    const float cx = px + ox * cs - oy * sn, cy = py + ox * sn + oy * cs;
    const float zx = sx / copy.zoom, zy = sy / copy.zoom;
    // Edges rounded to whole pixels here: the software renderer would cut the fractions off.
    const float x0 = std::round(cx + copy.left * zx), y0 = std::round(cy + copy.top * zy);
    const float x1 = std::round(cx + (copy.left + copy.width) * zx), y1 = std::round(cy + (copy.top + copy.height) * zy);
    SDL_FRect at{x0, y0, std::max(1.0f, x1 - x0), std::max(1.0f, y1 - y0)};
    SDL_RenderCopyF(renderer, copy.texture, nullptr, &at);
}

void RenderDevice::FillRect(const SDL_FRect& rect, Color color) {
    SDL_Color c = ToSdlColor(color);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
    SDL_RenderFillRectF(renderer, &rect);
}

void RenderDevice::DrawRect(const SDL_FRect& rect, Color color) {
    SDL_Color c = ToSdlColor(color);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
    SDL_RenderDrawRectF(renderer, &rect);
}

void RenderDevice::DrawSliced(TextureId id, const SpriteDraw& d, const SliceBorder& border, float borderScale) {
    const Texture* t = textures->Get(id);
    if (!t || !t->texture) return;
    SDL_Color c = ToSdlColor(d.tint);
    SDL_SetTextureColorMod(t->texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(t->texture, c.a);
    NineSlice slice = NineSlice::Cut(t->width, t->height, border, d.dst, borderScale);
    // Every piece turns about the same canvas point; upright pieces skip the rotating copy.
    SDL_FPoint pivot{d.dst.x + d.pivot.x * d.dst.w, d.dst.y + d.pivot.y * d.dst.h};
    for (int i = 0; i < slice.count; ++i) {
        const SlicePiece& p = slice.pieces[static_cast<size_t>(i)];
        if (d.angle == 0) {
            SDL_RenderCopyF(renderer, t->texture, &p.src, &p.dst);
            continue;
        }
        SDL_FPoint centre{pivot.x - p.dst.x, pivot.y - p.dst.y};
        SDL_RenderCopyExF(renderer, t->texture, &p.src, &p.dst, d.angle, &centre, SDL_FLIP_NONE);
    }
}

Letterbox RenderDevice::CurrentLetterbox() const {
    float scaleX = 1, scaleY = 1;
    SDL_RenderGetScale(renderer, &scaleX, &scaleY);
    int outW = kCanvasWidth, outH = kCanvasHeight;
    SDL_GetRendererOutputSize(renderer, &outW, &outH);
    // SDL scales both axes alike and centres the canvas; the bars take what is left.
    Letterbox box;
    box.scale = scaleX;
    box.offsetX = (outW - kCanvasWidth * scaleX) * 0.5f;
    box.offsetY = (outH - kCanvasHeight * scaleY) * 0.5f;
    box.pixelsPerPoint = PixelsPerPoint();
    return box;
}

}  // namespace eng
