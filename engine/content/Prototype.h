// A scene or template resolved once, when it is loaded: its objects with their components
// already decoded from JSON, and the references and authored bindings between them as indices.
// Instancing copies it field by field (the components' own field lists); nothing is read from
// JSON, no path is looked up and no asset file is checked again.
#pragma once
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/content/ComponentRegistry.h"
#include "engine/content/Fields.h"
#include "engine/core/Math.h"

namespace eng {

class World;

struct PrototypeComponent {
    const ComponentRegistry::Factory* make = nullptr;
    std::unique_ptr<Component> decoded;  // attached to nothing; only read
    std::vector<FieldSlot> fields;       // the decoded component's fields, captured once
};

struct PrototypeObject {
    std::string name;
    bool active = true;
    int layer = 0;
    Vec3 position, rotation, scale{1, 1, 1};
    int parent = -1;  // index in Prototype::objects; -1 for a root
    int firstComponent = 0;
    int componentCount = 0;
};

struct PrototypeBinding {
    int component;  // index in Prototype::components of the component whose method is called
    std::string method;
    Json arg;
};

class Prototype {
public:
    std::vector<PrototypeObject> objects;  // parents before their children, in authored order
    std::vector<PrototypeComponent> components;
    // Keyed by the address of the Ref or Event field inside a decoded component.
    std::unordered_map<const void*, int> references;  // the object referred to
    std::unordered_map<const void*, std::vector<PrototypeBinding>> bindings;

    std::span<const PrototypeComponent> ComponentsOf(int object) const;
    std::vector<int> Roots() const;
    // The object at a slash-separated path of names below `object`, or -1.
    int FindBelow(int object, const std::string& path) const;

    // Makes every object in `world`, roots under `parent`; their callbacks wait for
    // World::FinishConstruction. Returns the roots.
    std::vector<GameObject*> Instantiate(World& world, GameObject* parent) const;
};

// The objects of one instance being made, matched to the prototype's by index.
struct PrototypeInstance {
    const Prototype& prototype;
    std::vector<GameObject*> objects;
    std::vector<Component*> components;
    GameObject* Target(const void* refField) const;
};

}  // namespace eng
