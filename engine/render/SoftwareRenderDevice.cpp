// Software rendering onto a surface; screenshots are that surface saved as PNG.
#include "engine/render/SoftwareRenderDevice.h"

#include <SDL_image.h>

#include "engine/core/Log.h"

namespace eng {

std::unique_ptr<SoftwareRenderDevice> SoftwareRenderDevice::Create(int width, int height) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    // A failed surface leaves the renderer null too, so one branch reports both. The error text is
    // read before the surface is freed, as a later SDL call could change it.
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!renderer) {
        Log::Error(std::string("Software renderer could not be made (") + SDL_GetError() + ")");
        if (surface) SDL_FreeSurface(surface);
        return nullptr;
    }
    return std::unique_ptr<SoftwareRenderDevice>(new SoftwareRenderDevice(surface, renderer));
}

SoftwareRenderDevice::SoftwareRenderDevice(SDL_Surface* surface, SDL_Renderer* renderer)
    : RenderDevice(renderer), surface(surface) {
    SetRenderOnDemand(true);
}

SoftwareRenderDevice::~SoftwareRenderDevice() {
    // The renderer draws into the surface but does not own it, so it goes first. The base
    // destructor runs after this body, which would be too late.
    ReleaseRenderer();
    SDL_FreeSurface(surface);
}

// Draw calls may be batched; flushing puts them on the surface.
void SoftwareRenderDevice::Present() { SDL_RenderFlush(Renderer()); }

bool SoftwareRenderDevice::SaveScreenshot(const std::string& path) {
    // Without the flush, draws still waiting in SDL's batch would be absent from the saved
    // picture.
    SDL_RenderFlush(Renderer());
    if (IMG_SavePNG(surface, path.c_str()) != 0) {
        Log::Error("Screenshot could not be written: " + path + " (" + IMG_GetError() + ")");
        return false;
    }
    return true;
}

}  // namespace eng
