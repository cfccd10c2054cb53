// Builds scene objects from authored JSON: whole scenes (content/scenes/) and template instances.
// An object is {"name", "active", "layer", "position", "rotation" (Euler degrees), "scale",
// "components": [{"type": "Name", fields...}], "children": [...]}; a scene is {"objects": [...]}.
// References resolve after the whole tree is built; callbacks run after that, parents first.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/content/Assets.h"
#include "engine/content/LoadContext.h"
#include "engine/core/World.h"

namespace eng {

struct SceneLoader {
    // Loads every object of a scene into the world; false when the file could not be read.
    static bool LoadScene(World& world, const std::string& relative);
    static bool LoadSceneJson(World& world, const Json& scene, const std::string& name);
    // A new instance of the template, or nullptr when it cannot be built.
    static GameObject* Instantiate(const Prefab& prefab, GameObject* parent = nullptr);
    static GameObject* Instantiate(const Prefab& prefab, Vec3 position, GameObject* parent = nullptr);

    // Builds without running any callback and reports every problem (the validator).
    static std::vector<std::string> Check(const Json& json, const std::string& name, bool isScene);

private:
    static GameObject* InstantiateAt(const Prefab& prefab, std::optional<Vec3> position, GameObject* parent);
    static GameObject* Build(World& world, const Json& object, GameObject* parent, LoadContext& context,
                             const std::string& where);
};

// Checks all of content/: scenes, templates and data assets. Returns one line per problem.
std::vector<std::string> ValidateContent(const std::string& root);

}  // namespace eng
