// BoxCollider2D: a box of `size` around the collider's offset.
#include "engine/physics/BoxCollider2D.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/content/Fields.h"

namespace eng {

SWARM_COMPONENT(BoxCollider2D);

void BoxCollider2D::SetSize(Vec2 value) {
    size = value;
    MarkShapeDirty();
}

void BoxCollider2D::Visit(Fields& f) {
    f.Field("size", size);
    Collider2D::Visit(f);
}

}  // namespace eng
