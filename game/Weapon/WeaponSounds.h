// Where weapons and bullets send their sound ids (shots, impacts, hits). The audio service
// plugs its player in at start-up; until one is plugged in, sounds are dropped.
#pragma once
#include <functional>
#include <string>

class WeaponSounds {
public:
    using Player = std::function<void(const std::string& id)>;

    // An empty player unplugs.
    static void SetPlayer(Player player);
    static void Play(const std::string& id);
};
