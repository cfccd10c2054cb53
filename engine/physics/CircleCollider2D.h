// A circle collider. Authored: "radius" (default 0.5), "offset", "isTrigger". The radius is
// scaled by the larger of the Transform's x and y scale.
#pragma once
#include "engine/physics/Collider2D.h"

namespace eng {

class CircleCollider2D final : public Collider2D {
public:
    float Radius() const { return radius; }
    void SetRadius(float value);

    void Visit(Fields& f) override;

private:
    float radius = 0.5f;
};

}  // namespace eng
