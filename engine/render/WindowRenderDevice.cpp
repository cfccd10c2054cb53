// A window and its renderer: accelerated with vsync where the driver offers it, else software.
#include "engine/render/WindowRenderDevice.h"

#include <SDL_image.h>

#include "engine/core/Log.h"

namespace eng {

// Opens a window with a renderer and serves as a render device on it. Create does the steps that
// can fail and undoes the finished ones before returning null, so the constructor only takes over
// two working handles. The destructor lets go in reverse order: renderer, window, video subsystem.
// Present, PixelsPerPoint and SaveScreenshot all go through the renderer handed to the base class.
std::unique_ptr<WindowRenderDevice> WindowRenderDevice::Create(const std::string& title, int width, int height) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Error(std::string("Video could not start (") + SDL_GetError() + ")");
        return nullptr;
    }
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                          height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer = nullptr;
    if (window) {
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        // Without flags SDL takes any driver that works, software included.
        if (!renderer) renderer = SDL_CreateRenderer(window, -1, 0);
    }
    // Catches both failures, since without a window the renderer stays null.
    if (!renderer) {
        Log::Error(std::string("Window could not be opened (") + SDL_GetError() + ")");
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    // The constructor is private, so std::make_unique cannot reach it.
    return std::unique_ptr<WindowRenderDevice>(new WindowRenderDevice(window, renderer));
}

WindowRenderDevice::WindowRenderDevice(SDL_Window* window, SDL_Renderer* renderer)
    : RenderDevice(renderer), window(window) {}

WindowRenderDevice::~WindowRenderDevice() {
    ReleaseRenderer();
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void WindowRenderDevice::Present() { SDL_RenderPresent(Renderer()); }

float WindowRenderDevice::PixelsPerPoint() const {
    int pointsW = 0, pointsH = 0, pixelsW = 0, pixelsH = 0;
    SDL_GetWindowSize(window, &pointsW, &pointsH);
    SDL_GetRendererOutputSize(Renderer(), &pixelsW, &pixelsH);
    // A window 1280 points wide with 2560 output pixels gives 2; a zero width on either side gives
    // 1.
    return pointsW > 0 && pixelsW > 0 ? static_cast<float>(pixelsW) / pointsW : 1.0f;
}

// The whole window at its pixel size, bars included; read before the frame is presented.
bool WindowRenderDevice::SaveScreenshot(const std::string& path) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(Renderer(), &w, &h);
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    // Reading goes through the viewport; drop the logical size to read every output pixel.
    SDL_RenderSetLogicalSize(Renderer(), 0, 0);
    bool ok = shot && SDL_RenderReadPixels(Renderer(), nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels,
                                           shot->pitch) == 0;
    // Put back even when the read failed, or later frames would lose the canvas scaling.
    SDL_RenderSetLogicalSize(Renderer(), kCanvasWidth, kCanvasHeight);
    ok = ok && IMG_SavePNG(shot, path.c_str()) == 0;
    if (!ok) Log::Error("Screenshot could not be written: " + path + " (" + SDL_GetError() + ")");
    if (shot) SDL_FreeSurface(shot);
    return ok;
}

}  // namespace eng
