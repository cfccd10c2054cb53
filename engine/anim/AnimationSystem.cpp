// AnimationSystem: advances the enabled animators once per frame, each on its own clock.
#include "engine/anim/AnimationSystem.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/World.h"

namespace eng {

void AnimationSystem::OnAnimate(World& world, float gameDelta) {
    const float realDelta = world.GetClock().unscaledDeltaTime;
    // A snapshot: clip events may enable, disable or destroy animators. Its storage is kept.
    snapshot.assign(animators.begin(), animators.end());
    // An animator destroyed by an earlier one's event yields null from Get, and one disabled
    // meanwhile fails the second test, so both are skipped. One added during the loop is not in
    // the snapshot and first advances next frame.
    for (auto& ref : snapshot)
        if (Animator* a = ref.Get(); a && a->IsActiveAndEnabled())
            a->Advance(a->Clock() == ClockKind::Real ? realDelta : gameDelta);
    snapshot.clear();
    // Dead refs are swept after the loop, when nothing iterates over the list any more.
    std::erase_if(animators, [](const Ref<Animator>& r) { return !r; });
}

void AnimationSystem::Add(Animator& animator) {
    // A second entry would advance the animator twice per frame. Both OnEnable and
    // InstallAnimation may add the same one.
    for (auto& r : animators)
        if (r == &animator) return;
    animators.emplace_back(&animator);
}

void AnimationSystem::Remove(Animator& animator) {
    std::erase_if(animators, [&animator](const Ref<Animator>& r) { return r.RawPtr() == &animator; });
}

namespace {
void AddExisting(GameObject& o, AnimationSystem& system) {
    // An inactive object ends the walk for its whole subtree.
    if (!o.ActiveInHierarchy()) return;
    for (Animator* a : o.GetComponents<Animator>())
        if (a->IsActiveAndEnabled()) system.Add(*a);
    for (Transform* child : o.GetTransform().Children()) AddExisting(child->GetGameObject(), system);
}
}  // namespace

AnimationSystem& InstallAnimation(World& world) {
    if (auto* existing = world.GetSystem<AnimationSystem>()) return *existing;
    AnimationSystem* system = world.AddSystem(std::make_unique<AnimationSystem>());
    // Animators enabled before the system existed found none to register with in OnEnable, so they
    // are gathered here.
    for (GameObject* root : world.Roots()) AddExisting(*root, *system);
    return *system;
}

}  // namespace eng
