// The render pass of the interface: every frame, drawn or not, overlay canvases follow the main
// camera and every canvas is laid out; world-space canvases sort among the sprites by their
// sorting layer and order (outside any sorting group); overlay canvases are drawn over the
// world by layer and order. What is below a canvas belongs to it, not to another canvas.
#pragma once
#include <vector>

#include "engine/render/DrawPass.h"

namespace eng {

class Canvas;

class CanvasDrawPass final : public DrawPass {
public:
    void Prepare(World& world, const Camera* camera, bool drawing) override;
    bool Collect(const GameObject& object, bool claimed, DrawList& list) override;
    void DrawItem(void* item, const DrawContext& context) override;
    void DrawOverlay(World& world, const DrawContext& context) override;

private:
    std::vector<Canvas*> canvases;
};

}  // namespace eng
