// A pulsing pointer hand: scales the hand between minScale and maxScale of its authored scale
// on a sine of the game time, so it stands still while the game is paused.
#pragma once
#include "engine/core/Component.h"

class HandPointerComponent : public eng::Component {
public:
    void Visit(eng::Fields& f) override;
    void OnStart() override;
    void OnUpdate() override;

private:
    eng::Ref<eng::Transform> handTransform;
    float minScale = 0.8f;
    float maxScale = 1.2f;
    float speed = 2;  // radians per second
    eng::Vec3 initialScale{1, 1, 1};
};
