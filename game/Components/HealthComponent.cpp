/*
 * Keeps a health and a shield counter and announces their changes through events. TakeDamage
 * charges one of the two, then raises that counter's event, onTakedDamage and, at zero health,
 * onDead, in that order. Init refills the counters from the start values, which Set and SetShield
 * replace.
 */
#include "game/Components/HealthComponent.h"

#include <algorithm>

#include "engine/content/ComponentRegistry.h"
#include "engine/content/Fields.h"

SWARM_COMPONENT(HealthComponent);

void HealthComponent::Visit(eng::Fields& f) {
    f.Field("startHealth", startHealth);
    f.Field("hasShield", hasShield);
    f.Field("startShieldHealth", startShieldHealth);
    f.Field("onChanged", onChanged);
    f.Field("onShieldChanged", onShieldChanged);
    f.Field("onDead", onDead);
    f.Field("onTakedDamage", onTakedDamage);
    f.Method("Init", [this] { Init(); });
}

// At creation rather than at the first frame, so that a copy hit in the frame it was lent is
// already alive.
void HealthComponent::OnCreate() {
    currentHealth = static_cast<float>(startHealth);
    currentShieldHealth = static_cast<float>(startShieldHealth);
}

void HealthComponent::Init() {
    currentHealth = static_cast<float>(startHealth);
    onChanged.Invoke(currentHealth, currentHealth);
    if (hasShield) {
        currentShieldHealth = static_cast<float>(startShieldHealth);
        onShieldChanged.Invoke(currentShieldHealth, currentShieldHealth);
    }
}

void HealthComponent::Set(int health) {
    startHealth = health;
    currentHealth = static_cast<float>(health);
}

void HealthComponent::SetShield(int health) {
    hasShield = true;
    startShieldHealth = health;
    currentShieldHealth = static_cast<float>(health);
    onShieldChanged.Invoke(currentShieldHealth, currentShieldHealth);
}

void HealthComponent::Add(int value) {
    // Capped at full: 90 of 100 plus 30 gives 100.
    currentHealth = std::min(currentHealth + static_cast<float>(value), static_cast<float>(startHealth));
    onChanged.Invoke(currentHealth, static_cast<float>(startHealth));
}

void HealthComponent::TakeDamage(eng::GameObject* by, float damage) {
    // Hits after death stop here, so they raise no events and onDead is not repeated.
    if (currentHealth <= 0) return;
    // Stored before the events, so their listeners can already read Instigator().
    instigator = by;
    if (hasShield && currentShieldHealth != 0) {
        // A shield of 5 hit for 8 drops to 0 and health is untouched; the next hit reaches health.
        currentShieldHealth = std::max(currentShieldHealth - damage, 0.0f);
        onShieldChanged.Invoke(currentShieldHealth, static_cast<float>(startShieldHealth));
    } else {
        currentHealth = std::max(currentHealth - damage, 0.0f);
        onChanged.Invoke(currentHealth, static_cast<float>(startHealth));
    }
    onTakedDamage.Invoke(by, damage);
    // The exact comparison works because the clamp above yields exactly 0 for a lethal hit.
    if (currentHealth == 0) onDead.Invoke();
}
