// Sorting layer names from content/render.json, looked up by name.
#include "engine/render/SortingLayers.h"

#include <algorithm>
#include <set>

#include "engine/content/Assets.h"
#include "engine/content/ContentValidator.h"
#include "engine/content/LoadContext.h"
#include "engine/core/Log.h"

namespace eng {

namespace {

constexpr const char* kFile = "render.json";
constexpr const char* kDefault = "Default";

struct State {
    std::vector<std::string> names;
    bool loaded = false;
    std::set<std::string> reported;  // unknown names already logged
    std::uint32_t version = 1;       // bumped by every new list
};

// Built on the first call, so it is ready whatever the order in which static objects start.
State& Get() {
    static State state;
    return state;
}

// Problems in the file are logged but do not stop loading: the valid names are kept, and with no
// file the list is just Default.
std::vector<std::string> LoadNames() {
    LoadContext ctx(kFile);
    std::vector<std::string> names;
    if (auto json = Content::ReadJson(kFile, ctx)) {
        const Json* list = json->is_object() && json->contains("sortingLayers") ? &(*json)["sortingLayers"] : nullptr;
        if (json->is_object())
            for (auto it = json->begin(); it != json->end(); ++it)
                if (it.key() != "sortingLayers") ctx.Error("", "unknown field \"" + it.key() + "\"");
        if (!list || !list->is_array()) {
            ctx.Error("sortingLayers", "expected an array of layer names");
        } else {
            for (const Json& n : *list) {
                if (n.is_string()) names.push_back(n.get<std::string>());
                else ctx.Error("sortingLayers", "a layer name is not a string");
            }
        }
    }
    ctx.LogErrors();
    // Default must be in the list, because unknown names fall back to it. Background and UI alone
    // become Default 0, Background 1, UI 2.
    if (std::find(names.begin(), names.end(), kDefault) == names.end()) names.insert(names.begin(), kDefault);
    return names;
}

// Runs the load for its errors alone; the names are thrown away and the shared state stays as it
// was.
[[maybe_unused]] const bool registered = ContentValidator::Register(kFile, [] { return ContentValidator::ErrorsOf([] { LoadNames(); }); });

State& Loaded() {
    State& s = Get();
    if (!s.loaded) {
        s.names = LoadNames();
        s.loaded = true;
    }
    return s;
}

}  // namespace

// With a repeated name the first place counts. The fallback calls this method again, which ends
// because each loaded list holds Default.
int SortingLayers::IndexOf(const std::string& name) {
    State& s = Loaded();
    for (size_t i = 0; i < s.names.size(); ++i)
        if (s.names[i] == name) return static_cast<int>(i);
    if (s.reported.insert(name).second)
        Log::Error("Unknown sorting layer \"" + name + "\" (not in content/" + kFile + "); drawn as \"" + kDefault + "\"");
    return IndexOf(kDefault);
}

const std::vector<std::string>& SortingLayers::Names() { return Loaded().names; }

std::uint32_t SortingLayers::Version() { return Get().version; }

int SortingLayers::Slot::IndexOf(const std::string& name) const {
    // List versions start at 1, so a slot at 0, new or reset, looks its name up. The slot does not
    // compare names, so its owner must call Reset when the name changes.
    if (version != Version()) {
        index = SortingLayers::IndexOf(name);
        version = Version();
    }
    return index;
}

void SortingLayers::Set(std::vector<std::string> names) {
    State& s = Get();
    s.reported.clear();
    ++s.version;
    // An empty list leaves the state unloaded, so the next lookup reads the file again. The raised
    // version makes the slots look up anew.
    s.loaded = !names.empty();
    s.names = std::move(names);
    if (s.loaded && std::find(s.names.begin(), s.names.end(), kDefault) == s.names.end())
        s.names.insert(s.names.begin(), kDefault);
}

}  // namespace eng
