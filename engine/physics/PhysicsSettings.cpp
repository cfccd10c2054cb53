// Layer names, collision matrix and gravity, and their loading from content/physics.json.
#include "engine/physics/PhysicsSettings.h"

#include <memory>

#include "engine/content/Assets.h"
#include "engine/content/ContentValidator.h"
#include "engine/content/LoadContext.h"
#include "engine/core/Log.h"

namespace eng {

namespace {
// The bool exists so that its initializer runs at program start and registers the check; nothing
// reads it, hence maybe_unused. The check is a plain Load, so whatever Load reports is what
// validation reports.
[[maybe_unused]] const bool registered = ContentValidator::Register("physics.json", [] {
    return ContentValidator::ErrorsOf([] { PhysicsSettings::Load("physics.json"); });
});

// A function-local static is built on the first call, so the slot is usable even from another
// file's static initializer. It stays null until Global() or SetGlobal() fills it.
std::unique_ptr<PhysicsSettings>& GlobalSlot() {
    static std::unique_ptr<PhysicsSettings> slot;
    return slot;
}
}  // namespace

// The matrix has no initializer of its own, so it holds garbage until SetAllCollide writes every
// row here.
PhysicsSettings::PhysicsSettings() {
    layerNames[0] = "Default";
    SetAllCollide(true);
}

// The file is read only while the slot is empty: a SetGlobal() before the first call means
// physics.json is not loaded here at all.
const PhysicsSettings& PhysicsSettings::Global() {
    auto& slot = GlobalSlot();
    if (!slot) slot = std::make_unique<PhysicsSettings>(Load("physics.json"));
    return *slot;
}

// The old object is destroyed, so a reference taken from Global() earlier must not be used after
// this call. The copy is complete before that happens, so passing Global() itself works.
void PhysicsSettings::SetGlobal(const PhysicsSettings& settings) {
    GlobalSlot() = std::make_unique<PhysicsSettings>(settings);
}

PhysicsSettings PhysicsSettings::Load(const std::string& relative) {
    PhysicsSettings s;
    LoadContext ctx(relative);
    std::optional<Json> json = Content::ReadJson(relative, ctx);
    if (!json) {
        ctx.LogErrors();
        Log::Error("physics: using default layers (every layer collides, no gravity)");
        return s;
    }
    if (!json->is_object()) {
        Log::Error(relative + ": expected an object");
        return s;
    }
    const Json& j = *json;
    if (j.contains("gravity")) {
        const Json& g = j["gravity"];
        if (g.is_array() && g.size() == 2 && g[0].is_number() && g[1].is_number())
            s.gravity = {g[0].get<float>(), g[1].get<float>()};
        else
            ctx.Error("gravity", "expected [x, y]");
    }
    // Layers are handled before "collide" wherever they stand in the file, because the pairs below
    // are resolved through the names stored here.
    if (j.contains("layers")) {
        const Json& layers = j["layers"];
        if (!layers.is_object()) {
            ctx.Error("layers", "expected an object of index: name");
        } else {
            for (auto it = layers.begin(); it != layers.end(); ++it) {
                int index = -1;
                try {
                    size_t used = 0;
                    // stoi stops at the first non-digit, so "12x" gives 12 with used = 2;
                    // comparing that with the key's length of 3 rejects it. Keys without digits or
                    // too large for an int throw and end up as -1 too.
                    index = std::stoi(it.key(), &used);
                    if (used != it.key().size()) index = -1;
                } catch (...) {
                    index = -1;
                }
                if (index < 0 || index >= kLayerCount) {
                    ctx.Error("layers." + it.key(), "layer index must be 0 to 31");
                } else if (!it.value().is_string() || it.value().get<std::string>().empty()) {
                    ctx.Error("layers." + it.key(), "expected a layer name");
                } else {
                    std::string name = it.value().get<std::string>();
                    // Repeating a name on its own index is fine, as with "0": "Default", which the
                    // constructor already set. {"3": "Default"} is an error while layer 0 still
                    // has that name.
                    int existing = s.NameToLayer(name);
                    if (existing >= 0 && existing != index)
                        ctx.Error("layers." + it.key(), "layer name \"" + name + "\" is used twice");
                    else
                        s.layerNames[static_cast<size_t>(index)] = name;
                }
            }
        }
    }
    if (j.contains("collide")) {
        const Json& pairs = j["collide"];
        if (!pairs.is_array()) {
            ctx.Error("collide", "expected an array of [layer, layer] pairs");
        } else {
            // A list turns the default round: nothing collides except what follows, so an empty
            // array means no pair collides at all. A member that is not an array leaves every pair
            // colliding.
            s.SetAllCollide(false);
            for (size_t i = 0; i < pairs.size(); ++i) {
                std::string where = "collide[" + std::to_string(i) + "]";
                const Json& p = pairs[i];
                if (!p.is_array() || p.size() != 2 || !p[0].is_string() || !p[1].is_string()) {
                    ctx.Error(where, "expected [layer, layer]");
                    continue;
                }
                int a = s.NameToLayer(p[0].get<std::string>());
                int b = s.NameToLayer(p[1].get<std::string>());
                // Both names are checked before the pair is dropped, so one entry can report two
                // unknown layers.
                if (a < 0) ctx.Error(where, "unknown layer \"" + p[0].get<std::string>() + "\"");
                if (b < 0) ctx.Error(where, "unknown layer \"" + p[1].get<std::string>() + "\"");
                if (a >= 0 && b >= 0) s.SetCollides(a, b, true);
            }
        }
    }
    for (auto it = j.begin(); it != j.end(); ++it)
        if (it.key() != "gravity" && it.key() != "layers" && it.key() != "collide")
            ctx.Error("", "unknown field \"" + it.key() + "\"");
    ctx.LogErrors();
    return s;
}

// Unnamed layers hold an empty string, so without the first test a lookup of "" would return the
// first of them instead of -1.
int PhysicsSettings::NameToLayer(const std::string& name) const {
    if (name.empty()) return -1;
    for (int i = 0; i < kLayerCount; ++i)
        if (layerNames[static_cast<size_t>(i)] == name) return i;
    return -1;
}

bool PhysicsSettings::Collides(int a, int b) const {
    if (a < 0 || a >= kLayerCount || b < 0 || b >= kLayerCount) return false;
    return (matrix[static_cast<size_t>(a)] >> b) & 1u;
}

// Writes both halves of the matrix, so Collides(a, b) and Collides(b, a) always agree: the pair
// (3, 5) sets bit 5 of row 3 and bit 3 of row 5. An index out of range changes nothing.
void PhysicsSettings::SetCollides(int a, int b, bool collide) {
    if (a < 0 || a >= kLayerCount || b < 0 || b >= kLayerCount) return;
    auto set = [collide](uint32_t& row, int bit) {
        if (collide)
            row |= 1u << bit;
        else
            row &= ~(1u << bit);
    };
    set(matrix[static_cast<size_t>(a)], b);
    set(matrix[static_cast<size_t>(b)], a);
}

void PhysicsSettings::SetAllCollide(bool collide) { matrix.fill(collide ? 0xFFFFFFFFu : 0u); }

}  // namespace eng
