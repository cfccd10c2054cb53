// Fades a sprite's colour from startColor to targetColor over duration seconds of game time,
// once (then holds targetColor) or, with loop, back and forth without end. Each fade is a tween
// that starts at the component's first frame; switched off and on again, it goes on from where
// it stood.
#pragma once
#include "engine/core/Component.h"

namespace eng {
class SpriteRenderer;
}

class SpriteColorAnimationComponent : public eng::Component {
public:
    void Visit(eng::Fields& f) override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    eng::Routine FadeRoutine();
    void Show(float share);

    eng::Ref<eng::SpriteRenderer> spriteRenderer;
    eng::Color startColor{1, 1, 1, 1};
    eng::Color targetColor{1, 0, 0, 1};
    float duration = 2;
    bool loop = false;
    float timer = 0;  // game time since the current fade began
    bool reverse = false;
    bool begun = false;
    eng::RoutineHandle fade;
};
