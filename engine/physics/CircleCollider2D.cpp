// CircleCollider2D: a circle of `radius` around the collider's offset.
#include "engine/physics/CircleCollider2D.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/content/Fields.h"

namespace eng {

SWARM_COMPONENT(CircleCollider2D);

void CircleCollider2D::SetRadius(float value) {
    radius = value;
    MarkShapeDirty();
}

void CircleCollider2D::Visit(Fields& f) {
    f.Field("radius", radius);
    Collider2D::Visit(f);
}

}  // namespace eng
