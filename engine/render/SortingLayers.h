// The sorting layers sprites and canvases are drawn in, back to front, named in
// content/render.json: {"sortingLayers": ["Background", "Default", ...]}. Within a layer the
// order in layer decides. An unknown name logs one error line and sorts as "Default".
// Components keep their layer's place in a Slot, so drawing looks no name up.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace eng {

class SortingLayers {
public:
    // The layer's place (0 = drawn first). Reads content/render.json on first use.
    static int IndexOf(const std::string& name);
    static const std::vector<std::string>& Names();
    // Replaces the list (tests; an empty list falls back to the content file again).
    static void Set(std::vector<std::string> names);

    // A name's place, looked up again only after Reset (the name changed) or a new list.
    class Slot {
    public:
        int IndexOf(const std::string& name) const;
        void Reset() { version = 0; }

    private:
        mutable int index = 0;
        mutable std::uint32_t version = 0;  // of the list the index was found in; 0: none
    };

private:
    static std::uint32_t Version();
};

}  // namespace eng
