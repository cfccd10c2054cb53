// The headless back end: draws into an in-memory surface with SDL's software renderer, needs no
// display and no video driver, and writes screenshots from that surface. Renders on demand.
#pragma once
#include <memory>

#include "engine/render/RenderDevice.h"

namespace eng {

class SoftwareRenderDevice : public RenderDevice {
public:
    // nullptr, with an error line, when the surface or renderer cannot be made.
    static std::unique_ptr<SoftwareRenderDevice> Create(int width = kCanvasWidth, int height = kCanvasHeight);
    ~SoftwareRenderDevice() override;

    // The drawn pixels (ARGB8888), complete after EndFrame.
    const SDL_Surface* Surface() const { return surface; }

protected:
    void Present() override;
    bool SaveScreenshot(const std::string& path) override;
    float PixelsPerPoint() const override { return 1; }

private:
    SoftwareRenderDevice(SDL_Surface* surface, SDL_Renderer* renderer);

    SDL_Surface* surface;
};

}  // namespace eng
