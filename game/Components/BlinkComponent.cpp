/*
 * Play raises the blink strength, waits in a routine and lowers it again, with isBlinking barring
 * a second routine meanwhile.
 */
#include "game/Components/BlinkComponent.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/content/Fields.h"
#include "engine/render/SpriteRenderer.h"

SWARM_COMPONENT(BlinkComponent);

namespace {
void SetStrength(const eng::Ref<eng::SpriteRenderer>& renderer, float value) {
    if (renderer) renderer->GetMaterial().SetFloat(eng::Material::kBlinkStrength, value);
}
}  // namespace

void BlinkComponent::Visit(eng::Fields& f) {
    // An argument that is not a number counts as a duration of 0.
    f.Method("Play", [this](const eng::Json& arg) { Play(arg.is_number() ? arg.get<float>() : 0.0f); });
}

void BlinkComponent::OnStart() { material = GetComponent<eng::SpriteRenderer>(); }

void BlinkComponent::OnDisable() {
    // Deactivation ends the routine; a pooled object must not come back lit or unable to blink.
    if (!isBlinking) return;
    SetStrength(material, 0);
    isBlinking = false;
}

void BlinkComponent::Play(float duration) {
    // A call during a blink is dropped; it neither restarts nor lengthens the flash.
    if (isBlinking) return;
    isBlinking = true;
    StartRoutine(BlinkRoutine(duration));
}

eng::Routine BlinkComponent::BlinkRoutine(float duration) {
    if (material) {
        SetStrength(material, 1);
        co_await eng::WaitForSeconds{duration};
        SetStrength(material, 0);
    }
    // Cleared outside the check, so an object without a sprite renderer does not stay marked as
    // blinking.
    isBlinking = false;
}
