// A pressable element: onClick is raised when a press and its release both land on it while it
// is interactable. Its target graphic (the Graphic on the same object unless set) shows the state
// through a colour tint: normal, pressed, or disabled (not interactable, or inside a
// non-interactable CanvasGroup).
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiPointerHandler.h"

namespace eng {

class Button : public Component, public UiPointerHandler {
public:
    Event<> onClick;

    bool Interactable() const { return interactable; }
    void SetInteractable(bool value);
    bool IsPressed() const { return pressed; }
    Graphic* TargetGraphic() const;

    // Raises onClick as a click would (authored bindings and code alike), interactable or not.
    void Click() { onClick.Invoke(); }

    bool IsInteractable() const override;
    void OnUiPress(Vec2 screen) override;
    void OnUiRelease(Vec2 screen) override;
    void OnUiClick() override;

    void Visit(Fields& f) override;
    void OnEnable() override { RefreshTint(); }
    void OnLateUpdate() override { RefreshTint(); }

private:
    void RefreshTint();

    bool interactable = true;
    Ref<Graphic> targetGraphic;
    Color normalColor{1, 1, 1, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    bool pressed = false;
};

}  // namespace eng
