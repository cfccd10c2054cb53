// The windowed back end: a resizable, high-DPI aware window whose renderer scales the 1280 x 720
// canvas into it with letterbox bars. SDL keeps the scaling current as the window is resized
// (it needs events pumped, which the input layer does).
#pragma once
#include <memory>
#include <string>

#include "engine/render/RenderDevice.h"

namespace eng {

class WindowRenderDevice : public RenderDevice {
public:
    // nullptr, with an error line, when no window can be opened (no display, no video driver).
    static std::unique_ptr<WindowRenderDevice> Create(const std::string& title, int width = kCanvasWidth,
                                                      int height = kCanvasHeight);
    ~WindowRenderDevice() override;

    SDL_Window* Window() const { return window; }

protected:
    void Present() override;
    bool SaveScreenshot(const std::string& path) override;
    float PixelsPerPoint() const override;

private:
    WindowRenderDevice(SDL_Window* window, SDL_Renderer* renderer);

    SDL_Window* window;
};

}  // namespace eng
