// An axis-aligned (in its object's frame) box collider. Authored: "size" (default [1, 1]),
// "offset", "isTrigger". Size is scaled by the Transform's scale.
#pragma once
#include "engine/physics/Collider2D.h"

namespace eng {

class BoxCollider2D final : public Collider2D {
public:
    Vec2 Size() const { return size; }
    void SetSize(Vec2 value);

    void Visit(Fields& f) override;

private:
    Vec2 size{1, 1};
};

}  // namespace eng
