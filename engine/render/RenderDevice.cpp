// Shared drawing over an SDL renderer with a logical canvas; the back ends own the target.
#include "engine/render/RenderDevice.h"

#include <algorithm>
#include <cmath>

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
}

RenderDevice::~RenderDevice() { ReleaseRenderer(); }

void RenderDevice::ReleaseRenderer() {
    texts.reset();
    textures.reset();
    if (renderer) SDL_DestroyRenderer(renderer);
    renderer = nullptr;
}

void RenderDevice::BeginFrame(Color background) {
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
    int flip = (d.flipX ? SDL_FLIP_HORIZONTAL : 0) | (d.flipY ? SDL_FLIP_VERTICAL : 0);
    auto sdlFlip = static_cast<SDL_RendererFlip>(flip);

    SDL_Color c = ToSdlColor(d.tint);
    SDL_SetTextureColorMod(t->texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(t->texture, c.a);
    SDL_RenderCopyExF(renderer, t->texture, &src, &dst, d.angle, &centre, sdlFlip);

    float blink = std::clamp(d.blink, 0.0f, 1.0f);
    if (blink <= 0) return;
    if (SDL_Texture* white = textures->Silhouette(id)) {
        SDL_SetTextureAlphaMod(white, ColorByte(blink * d.tint.a));
        SDL_RenderCopyExF(renderer, white, &src, &dst, d.angle, &centre, sdlFlip);
    }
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
