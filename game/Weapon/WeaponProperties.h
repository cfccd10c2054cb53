// The attack numbers of a weapon: attacks per second and damage per attack. Authored on hero
// stages and enemy templates; nothing changes a record once it is loaded.
#pragma once
#include "engine/content/Fields.h"

struct WeaponProperties {
    WeaponProperties() = default;
    WeaponProperties(float rate, float damage) : rate(rate), damage(damage) {}

    // Attacks per second.
    float Rate() const { return rate; }
    // Damage of one attack.
    float Damage() const { return damage; }

    friend WeaponProperties operator+(const WeaponProperties& a, const WeaponProperties& b) {
        return {a.rate + b.rate, a.damage + b.damage};
    }

    void Visit(eng::Fields& f) {
        f.Field("Rate", rate);
        f.Field("Damage", damage);
    }

private:
    float rate = 1;
    float damage = 1;
};
