// A set of physics layers (bit i = layer i), as used by queries and authored on weapons.
// Authored as an integer of bits, a layer name, or an array of layer names; names come from
// content/physics.json.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>

#include "engine/content/Fields.h"

namespace eng {

struct LayerMask {
    uint32_t value = 0;

    constexpr LayerMask() = default;
    constexpr LayerMask(uint32_t bits) : value(bits) {}
    constexpr operator uint32_t() const { return value; }

    static constexpr LayerMask All() { return LayerMask(0xFFFFFFFFu); }
    static constexpr LayerMask None() { return LayerMask(0u); }
    static constexpr LayerMask Of(int layer) {
        return layer >= 0 && layer < 32 ? LayerMask(1u << layer) : LayerMask();
    }

    constexpr bool Contains(int layer) const { return layer >= 0 && layer < 32 && (value >> layer) & 1u; }

    // Layer index of a name from content/physics.json, or -1 when no layer has that name.
    static int NameToLayer(const std::string& name);
    // Name of a layer, or "" when it has none.
    static std::string LayerToName(int layer);
    // Mask of the named layers; unknown names are skipped with an error line.
    static LayerMask GetMask(std::initializer_list<std::string> names);

    static void ReadField(Fields& f, const Json& j, LayerMask& v);
    constexpr bool operator==(const LayerMask&) const = default;
};

}  // namespace eng
