// A timed flash of this object's sprite (hit feedback): Play(duration) drives the sprite's
// "_BlinkStrength" to 1 for that many seconds of game time, unless a blink is under way.
// Called from authored bindings: {"method": "Play", "arg": 0.1}.
#pragma once
#include "engine/core/Component.h"

namespace eng {
class SpriteRenderer;
}

class BlinkComponent : public eng::Component {
public:
    void Visit(eng::Fields& f) override;
    void OnStart() override;
    void OnDisable() override;

    void Play(float duration);
    bool IsBlinking() const { return isBlinking; }

private:
    eng::Routine BlinkRoutine(float duration);

    // The sprite whose material blinks. Every sprite renderer holds its own material, so the
    // blink changes this sprite only.
    eng::Ref<eng::SpriteRenderer> material;
    bool isBlinking = false;
};
