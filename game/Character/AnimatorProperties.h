// The clip set of one character. The animator's states are named like these clips, so playing a
// clip means playing the state of the same name.
#pragma once
#include "engine/anim/AnimationClip.h"
#include "engine/content/Assets.h"

struct AnimatorProperties {
    eng::AssetRef<eng::AnimationClip> IdleClip;
    eng::AssetRef<eng::AnimationClip> AttackClip;
    eng::AssetRef<eng::AnimationClip> VictoryClip;
    eng::AssetRef<eng::AnimationClip> DeathClip;
    eng::AssetRef<eng::AnimationClip> WalkClip;

    void Visit(eng::Fields& f) {
        f.Field("IdleClip", IdleClip);
        f.Field("AttackClip", AttackClip);
        f.Field("VictoryClip", VictoryClip);
        f.Field("DeathClip", DeathClip);
        f.Field("WalkClip", WalkClip);
    }
};
