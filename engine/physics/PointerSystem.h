// Routes a pointer press, its drags and its release to the object under the pointer. The input
// layer calls it with world points (screen converted through the main camera).
//
// PointerDown picks the topmost collider containing the point (smallest Transform z, ties to the
// most recently created collider) and calls OnPointerDown on every enabled component of its
// object. That object then gets every OnPointerDrag and the OnPointerUp, wherever the pointer
// goes, unless it was deactivated or destroyed in between.
#pragma once
#include "engine/core/EngineSystem.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace eng {

class GameObject;
class World;

class PointerSystem final : public EngineSystem {
public:
    explicit PointerSystem(World& world) : world(&world) {}

    // The object pressed, or nullptr when nothing was under the point.
    GameObject* PointerDown(Vec2 worldPoint);
    void PointerDrag(Vec2 worldPoint);
    void PointerUp(Vec2 worldPoint);

    // The object holding the pointer, or nullptr.
    GameObject* Pressed() const;
    bool IsPressed() const { return pressed; }

private:
    World* world;
    Ref<GameObject> target;
    bool pressed = false;
};

}  // namespace eng
