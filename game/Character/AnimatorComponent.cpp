#include "game/Character/AnimatorComponent.h"

#include <filesystem>

#include "engine/content/ComponentRegistry.h"
#include "engine/content/Fields.h"

SWARM_COMPONENT(AnimatorComponent);

void AnimatorComponent::Visit(eng::Fields& f) {
    f.Field("animator", animator);
    f.Field("properties", properties);
    f.Field("onAttack", onAttack);
    f.Field("onPreparingAttack", onPreparingAttack);
    f.Method("OnAttack", [this] { OnAttack(); });
    f.Method("OnPreparingAttack", [this] { OnPreparingAttack(); });
    f.Method("PlayAttack", [this] { PlayAttack(); });
    f.Method("PlayIdle", [this] { PlayIdle(); });
    f.Method("PlayWin", [this] { PlayWin(); });
    f.Method("PlayDeath", [this] { PlayDeath(); });
    f.Method("PlayWalk", [this] { PlayWalk(); });
}

void AnimatorComponent::Play(const eng::AssetRef<eng::AnimationClip>& clip) {
    std::shared_ptr<eng::AnimationClip> loaded = clip.Get();
    eng::Animator* target = animator.Get();
    if (!loaded || !target) return;
    // A clip authored without a name is named after its file, as the animator names its state.
    target->Play(loaded->name.empty() ? std::filesystem::path(clip.Path()).stem().string() : loaded->name);
}

void AnimatorComponent::UpdateAttackClipSpeed(float fireRate) {
    eng::Animator* target = animator.Get();
    std::shared_ptr<eng::AnimationClip> attack = properties.AttackClip.Get();
    if (!target || !attack) return;
    // L > 1 / rate, written without the division so that a rate of 0 (an endless interval)
    // leaves the speed alone.
    float length = attack->length;
    if (length * fireRate > 1.0f) target->SetSpeed(length * fireRate);
}
