// What a killed enemy leaves behind for a moment. The enemy itself goes back to its pool inside
// the killing hit (the registry books the kill there), so its death clip plays on a short-lived
// copy of its looks, standing where it fell, which fades out and is destroyed. The copy has no
// body, health or weapon: nothing in the battle can touch it.
#pragma once
#include "engine/core/Component.h"

class AEnemy;

class EnemyRemains final : public eng::Component {
public:
    static constexpr float kHoldSeconds = 0.35f;  // on the last frame, after the clip
    static constexpr float kFadeSeconds = 0.4f;

    // Leaves remains where `enemy`'s model stands; nothing for an enemy without a death clip
    // or a sprite to show it on.
    static void Leave(AEnemy& enemy);

private:
    void Begin(float clipLength);
};
