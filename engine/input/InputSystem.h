// The input step of the frame: reads SDL's events when a window exists (a quit request sets a
// flag the application loop reads; resizes SDL handles itself) and the input injected by
// scripts and tests, and dispatches them. Mouse and touch are one pointer (the first finger
// down; SDL's mouse events made from touches are ignored), in canvas pixels, y down.
//
// A press that hits the interface goes to it alone: the topmost raycast-target graphic takes it
// and gives it to the nearest pointer handler at or above it, if that one is interactable (a
// non-interactable one still swallows the press). That handler gets the drags and the release,
// and a click when the release lands on it again. A press on a button that then moves passes to
// a dragging handler above it (a scrolling list). A press that hits no interface goes to the
// physics pointer router through the main camera, with its drags and its release.
//
// Keys: GetKeyDown(name) is true during the frame whose input step saw the key go down. Names
// are SDL's key names, compared ignoring case: "Space", "Escape", "Return", "A".
#pragma once
#include <SDL.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace eng {

class Component;
class GameObject;
class ScriptRunner;
class UiPointerHandler;
class World;

class InputSystem final : public EngineSystem {
public:
    // Moves of a press on a button beyond this many canvas pixels may become a scroll.
    static constexpr float kDragThreshold = 10;

    // `pumpEvents`: read SDL's event queue (only with a window: SDL's video must be running).
    explicit InputSystem(bool pumpEvents = false);
    ~InputSystem() override;

    // The input system of a world, or nullptr.
    static InputSystem* Of(const World& world);

    void OnInput(World& world) override;

    // Queued, and dispatched in order at the next input step.
    void InjectPress(Vec2 screen);
    void InjectMove(Vec2 screen);
    void InjectRelease(Vec2 screen);
    void InjectKey(const std::string& name);
    // The script runs at the start of every input step.
    void SetScript(std::unique_ptr<ScriptRunner> runner);
    ScriptRunner* Script() const { return script.get(); }

    bool QuitRequested() const { return quit; }
    void RequestQuit() { quit = true; }

    bool GetKeyDown(std::string_view name) const;
    Vec2 PointerPosition() const { return position; }
    bool PointerHeld() const { return held; }
    // The interface element under the last press (its handler's object when it has one), or
    // nullptr when that press hit no interface.
    GameObject* CurrentFocus() const { return focus.Get(); }

private:
    enum class Kind { Press, Move, Release };
    struct PointerEvent {
        Kind kind;
        Vec2 at;
    };
    enum class Capture { None, Ui, World };

    void Pump();
    void Press(World& world, Vec2 at);
    void Move(World& world, Vec2 at);
    void Release(World& world, Vec2 at);
    UiPointerHandler* Handler() const;

    bool pump;
    bool quit = false;
    std::vector<PointerEvent> pending;
    std::vector<std::string> pendingKeys;
    std::vector<std::string> keysDown;  // lower case
    std::unique_ptr<ScriptRunner> script;

    Vec2 position;
    Vec2 pressAt;
    bool held = false;
    Capture capture = Capture::None;
    Ref<Component> pressed;  // the interface handler holding the pointer
    Ref<GameObject> focus;
    std::optional<SDL_FingerID> finger;
};

}  // namespace eng
