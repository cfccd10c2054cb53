// Layer names, the layer collision matrix and gravity, loaded from content/physics.json:
//   {"gravity": [0, -9.81],
//    "layers": {"0": "Default", "8": "Enemy", ...},       // index -> name, 0..31
//    "collide": [["Enemy", "Bullet"], ["Default", "Default"], ...]}
// A pair of layers collides only when listed (either order). Without a "collide" member every
// pair collides. Without the file: layer 0 "Default", no gravity, every pair collides.
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "engine/core/Math.h"

namespace eng {

class PhysicsSettings {
public:
    static constexpr int kLayerCount = 32;

    PhysicsSettings();

    // The process-wide settings, read from content/physics.json on first use.
    static const PhysicsSettings& Global();
    static void SetGlobal(const PhysicsSettings& settings);
    // Reads a content JSON file; problems are logged as errors and leave defaults in place.
    static PhysicsSettings Load(const std::string& relative);

    Vec2 gravity;
    std::array<std::string, kLayerCount> layerNames;

    int NameToLayer(const std::string& name) const;
    bool Collides(int a, int b) const;
    void SetCollides(int a, int b, bool collide);
    // Every pair collides or none does.
    void SetAllCollide(bool collide);

private:
    std::array<uint32_t, kLayerCount> matrix;  // bit b of matrix[a]: layers a and b collide
};

}  // namespace eng
