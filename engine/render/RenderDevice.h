// The drawing surface of the engine: an SDL renderer with the 1280 x 720 logical canvas, the
// sprite and text caches that belong to it, and the draw calls everything on screen goes through.
// Two back ends: WindowRenderDevice (a resizable window) and SoftwareRenderDevice (an in-memory
// surface, for headless runs and screenshots). Coordinates are canvas pixels, y down.
#pragma once
#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Letterbox.h"
#include "engine/render/NineSlice.h"
#include "engine/render/RotationCache.h"
#include "engine/render/TextCache.h"
#include "engine/render/TextureCache.h"

namespace eng {

// Which part of a sprite shows for a fill amount below 1 (progress bars, filled images).
enum class Fill { None, FromLeft, FromRight, FromBottom, FromTop };

struct SpriteDraw {
    SDL_FRect dst{};              // canvas pixels
    float angle = 0;              // degrees, clockwise on the canvas
    Vec2 pivot{0.5f, 0.5f};       // rotation centre as a fraction of dst
    bool flipX = false;
    bool flipY = false;
    Color tint;                   // multiplies the sprite's colour and alpha
    float blink = 0;              // 0 as drawn .. 1 solid white
    Fill fill = Fill::None;
    float fillAmount = 1;         // 0..1
};

class RenderDevice {
public:
    virtual ~RenderDevice();
    RenderDevice(const RenderDevice&) = delete;
    RenderDevice& operator=(const RenderDevice&) = delete;

    TextureCache& Textures() { return *textures; }
    TextCache& Texts() { return *texts; }
    SDL_Renderer* Renderer() const { return renderer; }

    // Rendering on demand: the frame loop draws only while FrameWanted(). The software back end
    // starts on demand, so a headless run draws nothing until a screenshot is asked for.
    void SetRenderOnDemand(bool onDemand) { renderOnDemand = onDemand; }
    bool FrameWanted() const { return !renderOnDemand || !pendingScreenshots.empty(); }
    // The next EndFrame writes the frame as a PNG.
    void RequestScreenshot(std::string path) { pendingScreenshots.push_back(std::move(path)); }

    // Clears the canvas to `background` and the letterbox bars to black.
    void BeginFrame(Color background);
    // Writes the requested screenshots, then shows the frame.
    void EndFrame();

    void DrawSprite(TextureId texture, const SpriteDraw& draw);
    // Turned copies, on renderers that turn on the CPU; null on others.
    const RotationCache* Rotations() const { return rotations.get(); }
    void FillRect(const SDL_FRect& rect, Color color);
    void DrawRect(const SDL_FRect& rect, Color color);
    // A nine-slice draw of the texture over draw.dst (tint and rotation as for a sprite; flips,
    // blink and fill are not applied: crop dst for a fill). `borderScale`: canvas pixels per
    // source pixel of the border.
    void DrawSliced(TextureId texture, const SpriteDraw& draw, const SliceBorder& border, float borderScale);
    void DrawText(TextId text, const SDL_FRect& box) { texts->Draw(text, box); }

    // The canvas placement in the window right now (changes as the window is resized).
    Letterbox CurrentLetterbox() const;
    Vec2 WindowToCanvas(Vec2 windowPoint) const { return CurrentLetterbox().WindowToCanvas(windowPoint); }

protected:
    explicit RenderDevice(SDL_Renderer* renderer);
    // Back ends call this first in their destructor: textures go before the renderer, the
    // renderer before its window or surface.
    void ReleaseRenderer();

    virtual void Present() = 0;
    virtual bool SaveScreenshot(const std::string& path) = 0;
    virtual float PixelsPerPoint() const = 0;

private:
    void Copy(SDL_Texture* texture, int width, int height, const SDL_Rect& src, const SDL_FRect& dst,
              const SpriteDraw& d, const SDL_FPoint& centre);

    SDL_Renderer* renderer;
    std::unique_ptr<RotationCache> rotations;
    std::unique_ptr<TextureCache> textures;
    std::unique_ptr<TextCache> texts;
    std::vector<std::string> pendingScreenshots;
    bool renderOnDemand = false;
};

}  // namespace eng
