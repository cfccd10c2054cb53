// Fades a sprite's colour from startColor to targetColor over duration seconds of game time,
// once (then holds targetColor) or, with loop, back and forth without end.
#pragma once
#include "engine/core/Component.h"

namespace eng {
class SpriteRenderer;
}

class SpriteColorAnimationComponent : public eng::Component {
public:
    void Visit(eng::Fields& f) override;
    void OnUpdate() override;

private:
    eng::Ref<eng::SpriteRenderer> spriteRenderer;
    eng::Color startColor{1, 1, 1, 1};
    eng::Color targetColor{1, 0, 0, 1};
    float duration = 2;
    bool loop = false;
    float timer = 0;
    bool reverse = false;
};
