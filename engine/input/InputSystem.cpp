/*
 * Turns pointer events and key names into calls on interface handlers or the physics router, once
 * a frame. SDL's events and injected ones share one queue, so both take the same path through
 * Press, Move and Release. Press decides whether the interface or the world captures the pointer,
 * and Move and Release keep to that choice whatever lies under the pointer by then. The pressed
 * handler is held by a Ref, as it can be destroyed between two events.
 */
#include "engine/input/InputSystem.h"

#include "engine/core/CallbackGuard.h"

#include <algorithm>
#include <cctype>
#include <exception>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/ScriptRunner.h"
#include "engine/physics/PointerSystem.h"
#include "engine/render/CameraView.h"
#include "engine/render/Letterbox.h"
#include "engine/ui/UiPointerHandler.h"
#include "engine/ui/UiRaycaster.h"

namespace eng {

namespace {

std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// The nearest handler above `c`'s object that drags, and can now.
Component* DraggingAncestor(const Component& c) {
    // Starts at the parent, so another handler on the pressed object itself is never chosen.
    for (Transform* t = c.GetTransform().Parent(); t; t = t->Parent())
        for (const auto& owned : t->GetGameObject().Components())
            if (auto* h = dynamic_cast<UiPointerHandler*>(owned.get()); h && h->TakesDrag() && h->IsInteractable())
                return owned.get();
    return nullptr;
}

// A router is returned only together with a camera, so callers need to test just the result before
// using both.
PointerSystem* Router(World& world, CameraView*& camera) {
    auto* router = world.GetSystem<PointerSystem>();
    camera = router ? CameraView::Main(world) : nullptr;
    return camera ? router : nullptr;
}

}  // namespace

InputSystem::InputSystem(bool pumpEvents) : pump(pumpEvents) {}
// Defined here because the header only declares ScriptRunner, and the unique_ptr needs the full
// type to delete it.
InputSystem::~InputSystem() = default;

InputSystem* InputSystem::Of(const World& world) { return world.GetSystem<InputSystem>(); }

void InputSystem::InjectPress(Vec2 screen) { pending.push_back({Kind::Press, screen}); }
void InputSystem::InjectMove(Vec2 screen) { pending.push_back({Kind::Move, screen}); }
void InputSystem::InjectRelease(Vec2 screen) { pending.push_back({Kind::Release, screen}); }
void InputSystem::InjectKey(const std::string& name) { pendingKeys.push_back(Lower(name)); }
void InputSystem::SetScript(std::unique_ptr<ScriptRunner> runner) { script = std::move(runner); }

bool InputSystem::GetKeyDown(std::string_view name) const {
    std::string key = Lower(name);
    return std::find(keysDown.begin(), keysDown.end(), key) != keysDown.end();
}

void InputSystem::OnInput(World& world) {
    keysDown.clear();
    // Runs before the queue is taken, so what the script injects is dispatched in this same step,
    // ahead of SDL's events.
    if (script) script->Tick(world, *this);
    if (pump) Pump();
    keysDown.insert(keysDown.end(), pendingKeys.begin(), pendingKeys.end());
    pendingKeys.clear();
    std::vector<PointerEvent> events;
    // Taken out first: input that a handler injects during the dispatch lands in the empty queue
    // and waits for the next step.
    events.swap(pending);
    for (const PointerEvent& e : events) {
        switch (e.kind) {
            case Kind::Press: Press(world, e.at); break;
            case Kind::Move: Move(world, e.at); break;
            case Kind::Release: Release(world, e.at); break;
        }
    }
}

// With a logical canvas size SDL already reports mouse points in canvas pixels and finger
// points as fractions of the canvas.
void InputSystem::Pump() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT: quit = true; break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                    pending.push_back({Kind::Press, {static_cast<float>(e.button.x), static_cast<float>(e.button.y)}});
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which != SDL_TOUCH_MOUSEID)
                    pending.push_back({Kind::Move, {static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)}});
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                    pending.push_back({Kind::Release, {static_cast<float>(e.button.x), static_cast<float>(e.button.y)}});
                break;
            case SDL_FINGERDOWN:
                // While one finger is tracked, others are ignored. An empty value equals no finger
                // id, so moves and lifts of those others fall through below.
                if (!finger) {
                    finger = e.tfinger.fingerId;
                    pending.push_back({Kind::Press, {e.tfinger.x * kCanvasWidth, e.tfinger.y * kCanvasHeight}});
                }
                break;
            case SDL_FINGERMOTION:
                if (finger == e.tfinger.fingerId)
                    pending.push_back({Kind::Move, {e.tfinger.x * kCanvasWidth, e.tfinger.y * kCanvasHeight}});
                break;
            case SDL_FINGERUP:
                if (finger == e.tfinger.fingerId) {
                    finger.reset();
                    pending.push_back({Kind::Release, {e.tfinger.x * kCanvasWidth, e.tfinger.y * kCanvasHeight}});
                }
                break;
            case SDL_KEYDOWN:
                // Repeats are left out, so a key held down counts only in the frame it went down.
                if (!e.key.repeat) keysDown.push_back(Lower(SDL_GetKeyName(e.key.keysym.sym)));
                break;
            default: break;
        }
    }
}

UiPointerHandler* InputSystem::Handler() const {
    Component* c = pressed.Get();
    return c ? dynamic_cast<UiPointerHandler*>(c) : nullptr;
}

void InputSystem::Press(World& world, Vec2 at) {
    if (held) Release(world, position);  // a second press without a release ends the first
    position = pressAt = at;
    held = true;
    pressed.Reset();
    if (auto hit = UiRaycaster::Raycast(world, at)) {
        capture = Capture::Ui;
        focus = hit->handlerComponent ? &hit->handlerComponent->GetGameObject() : hit->object;
        // When the handler cannot interact, pressed stays empty but the capture is still the
        // interface's: the drags and the release then reach nobody, the world included.
        if (hit->handler && hit->handler->IsInteractable()) {
            pressed = hit->handlerComponent;
            GuardCallback(*hit->handlerComponent, "OnUiPress", [&] { hit->handler->OnUiPress(at); });
        }
        return;
    }
    capture = Capture::World;
    focus.Reset();
    CameraView* camera = nullptr;
    if (PointerSystem* router = Router(world, camera)) router->PointerDown(camera->ScreenToWorld(at));
}

void InputSystem::Move(World& world, Vec2 at) {
    Vec2 delta = at - position;
    position = at;
    if (!held) return;
    if (capture == Capture::World) {
        CameraView* camera = nullptr;
        if (PointerSystem* router = Router(world, camera)) router->PointerDrag(camera->ScreenToWorld(at));
        return;
    }
    UiPointerHandler* h = Handler();
    if (!h) return;
    Component* c = pressed.Get();
    if (h->TakesDrag()) {
        GuardCallback(*c, "OnUiDrag", [&] { h->OnUiDrag(at, delta); });
        return;
    }
    // Measured from the press, not from the last move, so slow drags count too: pressed at (100,
    // 100), a move to (106, 100) stays a press, and the next to (112, 100) passes the threshold.
    if ((at - pressAt).Length() <= kDragThreshold) return;
    if (Component* up = DraggingAncestor(*c)) {
        // The button gets its release without a click. The list then gets a press at the original
        // point and one drag over the whole way so far, (12, 0) in the example above, so it does
        // not lag behind the pointer.
        GuardCallback(*c, "OnUiRelease", [&] { h->OnUiRelease(at); });
        pressed = up;
        auto* scroller = dynamic_cast<UiPointerHandler*>(up);
        GuardCallback(*up, "OnUiPress", [&] { scroller->OnUiPress(pressAt); });
        GuardCallback(*up, "OnUiDrag", [&] { scroller->OnUiDrag(at, at - pressAt); });
    }
}

void InputSystem::Release(World& world, Vec2 at) {
    position = at;
    if (!held) return;
    // The state is cleared before any callback, so a handler that asks sees the pointer as already
    // up.
    held = false;
    Capture was = capture;
    capture = Capture::None;
    if (was == Capture::World) {
        CameraView* camera = nullptr;
        if (PointerSystem* router = Router(world, camera)) router->PointerUp(camera->ScreenToWorld(at));
        return;
    }
    // Read before pressed is reset, which would lose the handler.
    UiPointerHandler* h = Handler();
    Component* c = pressed.Get();
    pressed.Reset();
    if (!h) return;
    GuardCallback(*c, "OnUiRelease", [&] { h->OnUiRelease(at); });
    // Cast after OnUiRelease, so the click goes by the interface as that callback left it. After a
    // handover to a list, lifting over the button clicks nothing there, since the hit handler is
    // not the pressed one.
    auto hit = UiRaycaster::Raycast(world, at);
    if (hit && hit->handlerComponent == c && h->IsInteractable()) GuardCallback(*c, "OnClick", [&] { h->OnUiClick(); });
}

}  // namespace eng
