// Layer names to masks, and the authored forms of a mask.
#include "engine/physics/LayerMask.h"

#include "engine/core/Log.h"
#include "engine/physics/PhysicsSettings.h"

namespace eng {

int LayerMask::NameToLayer(const std::string& name) { return PhysicsSettings::Global().NameToLayer(name); }

std::string LayerMask::LayerToName(int layer) {
    // The check keeps the index inside the name table; an out-of-range layer simply has no name.
    if (layer < 0 || layer >= PhysicsSettings::kLayerCount) return {};
    return PhysicsSettings::Global().layerNames[static_cast<size_t>(layer)];
}

// Names add up by OR, so repeats change nothing: layers 3 and 5 give 8 + 32 = 40. If no name is
// known, the mask is empty.
LayerMask LayerMask::GetMask(std::initializer_list<std::string> names) {
    LayerMask mask;
    for (const std::string& name : names) {
        int layer = NameToLayer(name);
        if (layer < 0)
            Log::Error("LayerMask: no layer named \"" + name + "\"");
        else
            mask.value |= 1u << layer;
    }
    return mask;
}

// Builds the result in a local mask and assigns `v` last, so a value of the wrong type or out of
// range leaves the caller's mask as it was.
void LayerMask::ReadField(Fields& f, const Json& j, LayerMask& v) {
    auto add = [&f](const Json& name, LayerMask& mask) {
        if (!name.is_string()) return f.Error("expected a layer name");
        int layer = NameToLayer(name.get<std::string>());
        if (layer < 0) return f.Error("unknown layer \"" + name.get<std::string>() + "\"");
        mask.value |= 1u << layer;
    };
    LayerMask mask;
    if (j.is_number_integer()) {
        long long bits = j.get<long long>();
        // Accepts both the signed and the unsigned spelling of 32 bits: -1 and 4294967295 both
        // become 0xFFFFFFFF, every layer.
        if (bits < -2147483648LL || bits > 0xFFFFFFFFLL) return f.Error("layer mask out of range");
        mask.value = static_cast<uint32_t>(bits);
    } else if (j.is_string()) {
        add(j, mask);
    } else if (j.is_array()) {
        for (const Json& name : j) add(name, mask);
    } else {
        return f.Error("expected a layer name, an array of layer names or an integer mask");
    }
    v = mask;
}

}  // namespace eng
