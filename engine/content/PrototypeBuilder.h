// Turns the JSON of a scene or a template into a Prototype: objects and their components through
// the components' field lists, placed templates with their overrides, and references resolved
// once the tree is built. Every problem goes to the load's context naming file and field; a
// broken part is left out and the rest is built.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/content/Fields.h"
#include "engine/content/Prototype.h"

namespace eng {

class PrototypeBuilder {
public:
    // Objects nested deeper than this are left out with an error (each level is a stack frame).
    static constexpr int kMaxDepth = 64;

    // A scene {"objects": [...]} or a template (one object). Null when nothing could be built.
    static std::shared_ptr<Prototype> Build(const Json& json, bool isScene, LoadContext& context);

private:
    struct Override;
    struct Layer;

    explicit PrototypeBuilder(Prototype& p) : prototype(p) {}
    // `rel` of the parent: the path below the root of the template being built (null at a root).
    int Object(const Json& j, int parent, LoadContext& ctx, const std::string& where, const std::string* relParent,
               int depth, const std::vector<Layer>& layers);
    int Place(const Json& j, int parent, LoadContext& ctx, const std::string& where, const std::string* relParent,
              int depth, const std::vector<Layer>& layers);
    void Components(const Json& list, int object, LoadContext& ctx, const std::string& path, const std::string& rel,
                    const std::vector<Layer>& layers);

    Prototype& prototype;
    std::vector<std::string> placing;  // templates being placed, innermost last
};

}  // namespace eng
