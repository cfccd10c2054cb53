// Drawing that a module above render adds to every frame: ui's canvases, anim's particles.
// Render calls the passes registered with it and includes none of their modules. A module
// registers its pass once, at start-up, in its .cpp:
//     SWARM_DRAW_PASS(CanvasDrawPass);
// Every render system uses every registered pass, in the order they were registered.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

namespace eng {

class Camera;
class DrawPass;
class GameObject;
class RenderDevice;
class World;

struct DrawContext {
    RenderDevice& device;
    std::uint64_t deviceSerial = 0;  // changes with the device: what was made on one is no use on the next
    const Camera* camera = nullptr;  // the main camera; null when the scene has none
};

// Where a pass puts what sorts among the sprites.
class DrawList {
public:
    // `item` is the pass's own (drawn back through DrawItem); sorted by sorting layer id, then
    // order, then scene order, inside the sorting group of the object when `grouped`.
    virtual void Add(DrawPass& pass, void* item, int layer, int order, bool grouped = true) = 0;

protected:
    ~DrawList() = default;
};

class DrawPass {
public:
    virtual ~DrawPass() = default;

    // Every frame, drawn or not, before anything is drawn.
    virtual void Prepare(World& world, const Camera* camera, bool drawing) {}
    // Adds what `object` (active) shows among the sprites. `claimed`: an object above took its
    // subtree for this pass; returns whether this subtree is taken.
    virtual bool Collect(const GameObject& object, bool claimed, DrawList& list) { return claimed; }
    virtual void DrawItem(void* item, const DrawContext& context) {}
    // After the world, over it.
    virtual void DrawOverlay(World& world, const DrawContext& context) {}

    static bool Register(std::unique_ptr<DrawPass> pass);
    static const std::vector<std::unique_ptr<DrawPass>>& All();
};

}  // namespace eng

#define SWARM_DRAW_PASS(Type) \
    static const bool swarmDrawPassRegistered_##Type = ::eng::DrawPass::Register(std::make_unique<Type>())
