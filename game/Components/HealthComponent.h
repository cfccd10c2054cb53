// Hit points of one tower or enemy with an optional shield in front of them. Everything that
// hurts goes through TakeDamage; the rest of the game learns of changes only through the events.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"

class HealthComponent : public eng::Component {
public:
    // (current, full) after every change of the health or the shield.
    eng::Event<float, float> onChanged;
    eng::Event<float, float> onShieldChanged;
    eng::Event<> onDead;
    // (instigator or nullptr, damage as requested), also when the shield took the hit.
    eng::Event<eng::GameObject*, float> onTakedDamage;

    int Max() const { return startHealth; }
    int MaxShield() const { return startShieldHealth; }
    float CurrentHealth() const { return currentHealth; }
    float CurrentShieldHealth() const { return currentShieldHealth; }
    bool HasShield() const { return hasShield; }
    bool IsDead() const { return currentHealth <= 0; }

    // The instigator of the last hit taken; nullptr before the first.
    eng::GameObject* Instigator() const { return instigator.Get(); }
    void SetInstigator(eng::GameObject* object) { instigator = object; }

    void Visit(eng::Fields& f) override;
    void OnCreate() override;

    // A new life at full health (and full shield when the shield is in use).
    void Init();
    // New full and current health at once; raises nothing.
    void Set(int health);
    // Turns the shield on with `health` points.
    void SetShield(int health);
    // Heals, never above full.
    void Add(int value);
    // A live component takes the hit on its shield while the shield lasts (the excess is lost),
    // else on its health. A dead one ignores it.
    void TakeDamage(eng::GameObject* instigator, float damage);

private:
    int startHealth = 0;
    float currentHealth = 0;
    bool hasShield = false;
    int startShieldHealth = 0;
    float currentShieldHealth = 0;
    eng::Ref<eng::GameObject> instigator;
};
