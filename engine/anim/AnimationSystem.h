// Advances every enabled Animator of a world in the frame's animation step, each by the delta of
// the clock it names (game time unless authored otherwise).
#pragma once
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Object.h"

namespace eng {

class Animator;
class World;

class AnimationSystem final : public EngineSystem {
public:
    void OnAnimate(World& world, float gameDelta) override;

    // Called by Animator on enable / disable.
    void Add(Animator& animator);
    void Remove(Animator& animator);
    size_t Count() const { return animators.size(); }

private:
    std::vector<Ref<Animator>> animators;
    std::vector<Ref<Animator>> snapshot;  // OnAnimate's, kept between frames
};

// Adds an AnimationSystem to the world (once) and returns it.
AnimationSystem& InstallAnimation(World& world);

}  // namespace eng
