#include "game/Components/HealthBarComponent.h"

#include <algorithm>

#include "engine/content/ComponentRegistry.h"
#include "engine/content/Fields.h"
#include "engine/core/Tween.h"
#include "engine/ui/Image.h"
#include "game/Components/HealthComponent.h"

SWARM_COMPONENT(HealthBarComponent);

namespace {
constexpr float kHideDelay = 2.0f;

// A bar whose full value is 0 has nothing to show: empty, not a division by zero.
float Share(float value, float full) { return full > 0 ? value / full : 0.0f; }
}  // namespace

void HealthBarComponent::Visit(eng::Fields& f) {
    f.Field("health", health);
    f.Field("fillImage", fillImage);
    f.Field("fillAnimationImage", fillAnimationImage);
    f.Field("content", content);
    f.Field("fillDuration", fillDuration);
    f.Field("isShield", isShield);
}

void HealthBarComponent::OnStart() {
    // A bar made from its own template inside a character cannot name the character's health:
    // it takes the nearest one above it.
    if (!health) health = GetGameObject().GetComponentInParent<HealthComponent>();
    HealthComponent* h = health.Get();
    if (h) {
        preHealthValue = static_cast<float>(isShield ? h->MaxShield() : h->Max());
        auto listener = [this](float current, float full) { UpdateHealthBar(current, full); };
        if (isShield)
            h->onShieldChanged.AddListener(listener, this);
        else
            h->onChanged.AddListener(listener, this);
    }
    if (content) content->SetActive(false);
}

void HealthBarComponent::UpdateHealthBar(float currentHealth, float startHealth) {
    // A disabled bar on an active object still runs its routines and shows every hit; only a bar
    // whose object is inactive cannot animate, and it only keeps up with the value.
    if (!GetGameObject().ActiveInHierarchy()) {
        SetFill(fillImage, Share(currentHealth, startHealth));
        SetFill(fillAnimationImage, Share(currentHealth, startHealth));
        preHealthValue = currentHealth;
        return;
    }
    if (content) content->SetActive(true);
    StopRoutine(animationRoutine);
    StopRoutine(disableRoutine);
    animationRoutine = StartRoutine(FillAnimationRoutine(currentHealth, startHealth));
    disableRoutine = StartRoutine(DisableBarRoutine(kHideDelay));
}

eng::Routine HealthBarComponent::FillAnimationRoutine(float currentHealth, float startHealth) {
    float target = Share(currentHealth, startHealth);
    SetFill(fillImage, target);
    // The trailing fill starts from where it stands, also in the middle of an earlier motion.
    trail = {Share(preHealthValue, startHealth), target, startHealth, currentHealth};
    return eng::RunTween({.duration = fillDuration,
                          .onUpdate =
                              [this](float share) {
                                  float fill = trail.from + (trail.target - trail.from) * share;
                                  SetFill(fillAnimationImage, fill);
                                  preHealthValue = fill * trail.startHealth;
                              },
                          .onComplete =
                              [this] {
                                  SetFill(fillAnimationImage, trail.target);
                                  preHealthValue = trail.currentHealth;
                              }});
}

eng::Routine HealthBarComponent::DisableBarRoutine(float duration) {
    co_await eng::WaitForSeconds{duration};
    if (content) content->SetActive(false);
}

void HealthBarComponent::SetFill(const eng::Ref<eng::Image>& image, float amount) {
    if (eng::Image* target = image.Get()) target->SetFillAmount(std::clamp(amount, 0.0f, 1.0f));
}
