// A bar bound to one HealthComponent: shows its health (or its shield) as a share of the full
// value, with a trailing fill that catches up over fillDuration, and hides 2 s after the last
// change. Changes raised before the bar's first frame do not reach it.
#pragma once
#include "engine/core/Component.h"

namespace eng {
class Image;
}
class HealthComponent;

class HealthBarComponent : public eng::Component {
public:
    void Visit(eng::Fields& f) override;
    void OnStart() override;

    // Listener of the health's onChanged (or onShieldChanged for a shield bar).
    void UpdateHealthBar(float currentHealth, float startHealth);

    float PreHealthValue() const { return preHealthValue; }

private:
    eng::Routine FillAnimationRoutine(float currentHealth, float startHealth);
    eng::Routine DisableBarRoutine(float duration);
    static void SetFill(const eng::Ref<eng::Image>& image, float amount);

    // Components
    eng::Ref<HealthComponent> health;
    // The immediate fill and the trailing one.
    eng::Ref<eng::Image> fillImage;
    eng::Ref<eng::Image> fillAnimationImage;
    eng::Ref<eng::GameObject> content;
    // Properties
    float fillDuration = 0.5f;
    bool isShield = false;

    float preHealthValue = 0;
    // The running trail motion's ends, kept here so that its callbacks capture only `this` (and
    // a hit allocates nothing).
    struct Trail {
        float from = 0, target = 0, startHealth = 0, currentHealth = 0;
    } trail;
    eng::RoutineHandle animationRoutine;
    eng::RoutineHandle disableRoutine;
};
