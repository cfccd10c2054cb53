// PointerSystem: press, drag and release routed to the object whose collider was pressed.
#include "engine/physics/PointerSystem.h"

#include "engine/core/CallbackGuard.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsSystem.h"

namespace eng {

namespace {
using PointerFn = void (Component::*)(Vec2);

void Send(GameObject& object, PointerFn fn, const char* what, Vec2 point) {
    Ref<GameObject> ref(&object);
    std::vector<Ref<Component>> comps;
    for (auto& c : object.Components()) comps.emplace_back(c.get());
    for (auto& cref : comps) {
        Component* c = cref.Get();
        if (!c || !c->Enabled() || !ref || !ref->ActiveInHierarchy()) continue;
        GuardCallback(*c, what, [c, fn, point] { (c->*fn)(point); });
    }
}
}  // namespace

GameObject* PointerSystem::Pressed() const {
    GameObject* o = target.Get();
    return pressed && o && o->ActiveInHierarchy() ? o : nullptr;
}

GameObject* PointerSystem::PointerDown(Vec2 worldPoint) {
    if (pressed) PointerUp(worldPoint);  // a press without a release ends the earlier one
    auto* physics = world->GetSystem<PhysicsSystem>();
    if (!physics) return nullptr;
    Collider2D* top = nullptr;
    float topZ = 0;
    for (Collider2D* c : physics->OverlapPointAll(worldPoint, LayerMask::All(), true)) {
        float z = c->GetTransform().Position().z;
        // Oldest first: an equal z later in the list is a more recent collider.
        if (!top || z <= topZ) {
            top = c;
            topZ = z;
        }
    }
    if (!top) return nullptr;
    GameObject& object = top->GetGameObject();
    target = Ref<GameObject>(&object);
    pressed = true;
    Send(object, &Component::OnPointerDown, "OnPointerDown", worldPoint);
    return &object;
}

void PointerSystem::PointerDrag(Vec2 worldPoint) {
    if (GameObject* o = Pressed()) Send(*o, &Component::OnPointerDrag, "OnPointerDrag", worldPoint);
}

void PointerSystem::PointerUp(Vec2 worldPoint) {
    GameObject* o = Pressed();
    pressed = false;
    target.Reset();
    if (o) Send(*o, &Component::OnPointerUp, "OnPointerUp", worldPoint);
}

}  // namespace eng
