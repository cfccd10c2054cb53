// A layer of the engine plugged into the frame loop (physics, animation, rendering, input, audio).
// The world calls the hooks at their places in the frame order; every hook is optional.
#pragma once

namespace eng {

class World;

class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    virtual void OnInput(World& world) {}                          // step 1
    virtual void OnFixedStep(World& world, float fixedDelta) {}    // step 3, after OnFixedUpdate
    virtual void OnAnimate(World& world, float gameDelta) {}       // step 8
    virtual void OnRender(World& world) {}                         // step 10
    virtual void OnFrameEnd(World& world) {}                       // after step 12
};

}  // namespace eng
