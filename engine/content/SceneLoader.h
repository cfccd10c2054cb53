// Builds scene objects from authored JSON: whole scenes (content/scenes/) and template instances.
//
// An object is {"name", "active", "layer", "position", "rotation" (Euler degrees), "scale",
// "components": [{"type": "Name", "enabled": bool, fields...}], "children": [...]}; a scene is
// {"objects": [...]}. A template file is one object. Objects nest at most
// PrototypeBuilder::kMaxDepth levels.
//
// Placing a template: anywhere an object may stand, a scene or template may write
//   {"template": "templates/ui/button.json", "name": "Ok", "position": [0, 1],
//    "overrides": {"Button.interactable": false,            // a component of the placed root
//                  "Label:Text.text": "OK",                 // of the child at that path
//                  "Label:Text.color": "#ffcc00ff",
//                  "Icon/Glow:Blink.target": "Panel/Ok/Icon"}}
// "name", "active", "layer", "position", "rotation" and "scale" replace the placed root's own.
// An override key is "[Child/Path:]Component.field": the path is below the placed root (the
// names as the placed template writes them, reaching into templates it places in turn), the
// component is the first of that type there, and the value replaces the authored field as a
// whole. Override values are read like any field, in the placing file: references in them are
// paths of the placing file (where the placed root has its "name"); references inside the placed
// template stay paths of that template. Where two placements override the same field, the outer
// one wins. An unknown object, component or field, or a value of the wrong type, is an error
// naming the placing file and the override.
//
// References resolve after the whole tree is built; callbacks run after that, parents first.
// A file is resolved once into a Prototype; instancing copies it.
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

    // Builds without making any object and reports every problem (the validator).
    static std::vector<std::string> Check(const Json& json, const std::string& name, bool isScene);

private:
    static GameObject* InstantiateAt(const Prefab& prefab, std::optional<Vec3> position, GameObject* parent);
};

// Checks all of content/: the game scene (which must exist), scenes, templates and data assets.
// Returns one line per problem.
std::vector<std::string> ValidateContent(const std::string& root);

}  // namespace eng
