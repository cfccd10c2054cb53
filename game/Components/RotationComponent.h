// A constant spin: turns the object by rotationEuler degrees per second of game time about its
// own axes.
#pragma once
#include "engine/core/Component.h"

class RotationComponent : public eng::Component {
public:
    void Visit(eng::Fields& f) override;
    void OnUpdate() override;

private:
    eng::Vec3 rotationEuler{0, 0, 45};
};
