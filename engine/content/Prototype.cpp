/*
 * Copies a resolved prototype into a world and answers lookups by object index. Instantiating
 * works in two passes: the first creates the objects with their components, and the second visits
 * each new component to fill its fields from the captured ones. Indices tie the two sides
 * together, so new objects and components must be made in exactly the prototype's order.
 */
#include "engine/content/Prototype.h"

#include "engine/core/World.h"

namespace eng {

std::span<const PrototypeComponent> Prototype::ComponentsOf(int object) const {
    const PrototypeObject& o = objects[static_cast<size_t>(object)];
    return {components.data() + o.firstComponent, static_cast<size_t>(o.componentCount)};
}

std::vector<int> Prototype::Roots() const {
    std::vector<int> roots;
    for (size_t i = 0; i < objects.size(); ++i)
        if (objects[i].parent < 0) roots.push_back(static_cast<int>(i));
    return roots;
}

// Walks one name at a time, and the scan can start after the current object because children are
// stored behind their parent. Empty parts are skipped, so "A//B" means "A/B" and an empty path
// gives the object itself. The first child with a matching name is taken, with no return to a
// later sibling of the same name.
int Prototype::FindBelow(int object, const std::string& path) const {
    size_t start = 0;
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        start = slash == std::string::npos ? path.size() + 1 : slash + 1;
        if (part.empty()) continue;
        int next = -1;
        for (size_t i = static_cast<size_t>(object) + 1; i < objects.size() && next < 0; ++i)
            if (objects[i].parent == object && objects[i].name == part) next = static_cast<int>(i);
        if (next < 0) return -1;
        object = next;
    }
    return object;
}

GameObject* PrototypeInstance::Target(const void* refField) const {
    auto it = prototype.references.find(refField);
    return it == prototype.references.end() ? nullptr : objects[static_cast<size_t>(it->second)];
}

std::vector<GameObject*> Prototype::Instantiate(World& world, GameObject* parent) const {
    PrototypeInstance made{*this, {}, {}};
    made.objects.reserve(objects.size());
    made.components.reserve(components.size());
    std::vector<GameObject*> roots;
    // Every object and component first, so that references between them resolve in one pass.
    for (const PrototypeObject& p : objects) {
        // The parent is already in the list, since parents come before their children.
        GameObject* under = p.parent >= 0 ? made.objects[static_cast<size_t>(p.parent)] : parent;
        GameObject& o = world.CreateUnconstructed(p.name, under);
        if (p.parent < 0) roots.push_back(&o);
        o.SetActive(p.active);
        o.SetLayer(p.layer);
        Transform& t = o.GetTransform();
        t.SetLocalPosition(p.position);
        t.SetLocalEulerAngles(p.rotation);
        t.SetLocalScale(p.scale);
        made.objects.push_back(&o);
        for (const PrototypeComponent& c : ComponentsOf(static_cast<int>(made.objects.size() - 1))) {
            std::unique_ptr<Component> component = (*c.make)();
            component->SetEnabled(c.decoded->Enabled());
            made.components.push_back(&o.Attach(std::move(component)));
        }
    }
    // Slot k matches on both sides because the builder stores components in object order, the
    // order the first pass attached them in.
    for (size_t k = 0; k < components.size(); ++k) {
        Fields copy(components[k].fields, made);
        made.components[k]->Visit(copy);
    }
    return roots;
}

}  // namespace eng
