/*
 * Turns pointer events into a pressed flag, a click event and a tint. The tint is worked out
 * afresh from the current state after each change here and on every late update, so a change made
 * elsewhere, such as in a CanvasGroup, shows without a notification.
 */
#include "engine/ui/Button.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/content/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace eng {

SWARM_COMPONENT(Button);

void Button::Visit(Fields& f) {
    f.Field("interactable", interactable);
    f.Field("targetGraphic", targetGraphic);
    f.Field("normalColor", normalColor);
    f.Field("pressedColor", pressedColor);
    f.Field("disabledColor", disabledColor);
    f.Field("onClick", onClick);
    f.Method("Click", [this] { Click(); });
}

void Button::SetInteractable(bool value) {
    interactable = value;
    // Drops a press under way, so enabling the button again does not bring back the pressed
    // colour.
    if (!value) pressed = false;
    RefreshTint();
}

Graphic* Button::TargetGraphic() const {
    // The id decides, not the result of Get: the graphic on the same object serves only when no
    // target is set.
    if (!targetGraphic.RawId().IsNull()) return targetGraphic.Get();
    return GetComponent<Graphic>();
}

bool Button::IsInteractable() const {
    return interactable && IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(GetGameObject());
}

void Button::OnUiPress(Vec2) {
    pressed = true;
    RefreshTint();
}

void Button::OnUiRelease(Vec2) {
    pressed = false;
    RefreshTint();
}

void Button::OnUiClick() { onClick.Invoke(); }

void Button::RefreshTint() {
    Graphic* g = TargetGraphic();
    if (!g) return;
    // Disabled outranks pressed.
    g->SetTint(!IsInteractable() ? disabledColor : pressed ? pressedColor : normalColor);
}

}  // namespace eng
