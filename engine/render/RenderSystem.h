// Draws the world each frame the device wants one (always for a window; headless only when a
// screenshot is asked for): cleared to the main camera's background, then the sprites and what
// the draw passes add among them (world-space canvases, particles) back to front by sorting
// layer (content/render.json), order in layer and scene order (a SortingGroup takes its sprites
// along as one), then the passes' overlays (the overlay canvases). Without a main camera only
// the overlays show. Every frame, drawn or not, each pass is prepared first (ui lays out its
// canvases there, so interface elements stand in the world where they show).
#pragma once
#include <cstddef>
#include <cstdint>

#include "engine/core/EngineSystem.h"

namespace eng {

class RenderDevice;
class World;

class RenderSystem final : public EngineSystem {
public:
    // The device must outlive the system, or be taken away first (SetDevice(nullptr)).
    explicit RenderSystem(RenderDevice* device);

    RenderDevice* Device() const { return device; }
    void SetDevice(RenderDevice* value);
    // Changes with every device set: what was made on one device is no use on the next.
    std::uint64_t DeviceSerial() const { return serial; }

    void OnRender(World& world) override;
    // Draws a frame now, whatever the device wants (the screenshot taken when quitting).
    void DrawFrame(World& world);

    // Sprites drawn by the last frame (off-screen ones are skipped).
    size_t SpritesDrawn() const { return spritesDrawn; }

private:
    RenderDevice* device;
    std::uint64_t serial;
    size_t spritesDrawn = 0;
};

}  // namespace eng
