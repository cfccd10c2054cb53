// The relay between a character and its animator: plays its clips by name, fits the attack clip
// into one reload interval of the weapon, and turns the attack clip's preparation and strike
// frames (clip events calling OnPreparingAttack / OnAttack) into game events. Sits on the same
// object as the animator, so that the clip events reach it.
#pragma once
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/Character/AnimatorProperties.h"

class AnimatorComponent : public eng::Component {
public:
    // The attack clip reached its strike frame.
    eng::Event<> onAttack;
    // The attack clip reached its preparation frame.
    eng::Event<> onPreparingAttack;

    void Visit(eng::Fields& f) override;

    // Plays the state named like the clip; an unset clip does nothing.
    void Play(const eng::AssetRef<eng::AnimationClip>& clip);
    void PlayAttack() { Play(properties.AttackClip); }
    void PlayIdle() { Play(properties.IdleClip); }
    void PlayWin() { Play(properties.VictoryClip); }
    void PlayDeath() { Play(properties.DeathClip); }
    void PlayWalk() { Play(properties.WalkClip); }

    // Speeds the whole animator up so that one attack clip fits into 1 / fireRate seconds. A rate
    // whose interval already holds the clip leaves the speed where it is (nothing resets it).
    void UpdateAttackClipSpeed(float fireRate);

    void OnAttack() { onAttack.Invoke(); }
    void OnPreparingAttack() { onPreparingAttack.Invoke(); }

    AnimatorProperties& Properties() { return properties; }
    eng::Animator* GetAnimator() const { return animator.Get(); }
    void SetAnimator(eng::Animator* value) { animator = value; }

private:
    // Components
    eng::Ref<eng::Animator> animator;
    AnimatorProperties properties;
};
