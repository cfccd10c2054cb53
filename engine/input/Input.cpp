/*
 * Answers game code's input questions from the InputSystem of the world that is current at the
 * call. It is looked up each time and nothing is kept here, so the answers follow a change of
 * world.
 */
#include "engine/input/Input.h"

#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/render/CameraView.h"
#include "engine/ui/RectTransform.h"

namespace eng {

namespace {
InputSystem* Current() {
    World* world = World::Current();
    return world ? InputSystem::Of(*world) : nullptr;
}
}  // namespace

bool Input::GetKeyDown(std::string_view name) {
    InputSystem* input = Current();
    return input && input->GetKeyDown(name);
}

Vec2 Input::PointerPosition() {
    InputSystem* input = Current();
    return input ? input->PointerPosition() : Vec2{};
}

bool Input::PointerHeld() {
    InputSystem* input = Current();
    return input && input->PointerHeld();
}

Vec3 Input::PointerWorldPosition(float depth) {
    CameraView* camera = CameraView::Main();
    // Only a missing camera gives zero here. Without an InputSystem the pointer counts as (0, 0),
    // and that point is still converted.
    if (!camera) return {};
    Vec2 p = PointerPosition();
    return camera->ScreenToWorldPoint({p.x, p.y, depth});
}

bool Input::RectangleContainsScreenPoint(RectTransform& rect, Vec2 screenPoint) {
    return rect.ContainsScreenPoint(screenPoint);
}

GameObject* Input::CurrentFocus() {
    InputSystem* input = Current();
    return input ? input->CurrentFocus() : nullptr;
}

}  // namespace eng
