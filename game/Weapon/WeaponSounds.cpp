/*
 * Holds one process-wide player, built on first use, that SetPlayer replaces and Play calls when
 * set.
 */
#include "game/Weapon/WeaponSounds.h"

namespace {
WeaponSounds::Player& Current() {
    static WeaponSounds::Player player;
    return player;
}
}  // namespace

void WeaponSounds::SetPlayer(Player player) { Current() = std::move(player); }

void WeaponSounds::Play(const std::string& id) {
    if (Current()) Current()(id);
}
