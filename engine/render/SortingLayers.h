// The sorting layers sprites and canvases are drawn in, back to front, named in
// content/render.json: {"sortingLayers": ["Background", "Default", ...]}. Within a layer the
// order in layer decides. An unknown name logs one error line and sorts as "Default".
#pragma once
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
};

}  // namespace eng
