// Material parameters: a short list of named floats.
#include "engine/render/Material.h"

namespace eng {

// Overwrites an existing entry, so each name occurs once and the lookups can stop at the first
// match.
void Material::SetFloat(const std::string& name, float value) {
    for (auto& [n, v] : floats)
        if (n == name) {
            v = value;
            return;
        }
    floats.emplace_back(name, value);
}

float Material::GetFloat(const std::string& name) const {
    for (const auto& [n, v] : floats)
        if (n == name) return v;
    return 0;
}

// Tells a parameter set to 0 from one never set, which GetFloat cannot.
bool Material::HasFloat(const std::string& name) const {
    for (const auto& [n, v] : floats)
        if (n == name) return true;
    return false;
}

void Material::ReadField(Fields& f, const Json& j, Material& m) {
    if (!j.is_object()) return f.Error("expected an object of numbers");
    // Drops what m held before; a bad value ends the loop and leaves those read so far.
    m = Material();
    for (auto it = j.begin(); it != j.end(); ++it) {
        if (!it.value().is_number()) return f.Error("\"" + it.key() + "\" is not a number");
        m.SetFloat(it.key(), it.value().get<float>());
    }
}

}  // namespace eng
