// A scene object: name, active flag, layer, a Transform (always its first component) and
// further components. Made and destroyed through the World.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {

class Component;
class Transform;
class World;

class GameObject final : public Object {
public:
    GameObject(World& world, std::string name);
    ~GameObject() override;

    const std::string& Name() const { return name; }
    void SetName(std::string n) { name = std::move(n); }
    int Layer() const { return layer; }
    void SetLayer(int l) { layer = l; }

    bool ActiveSelf() const { return activeSelf; }
    // Cached: kept up to date by SetActive and reparenting, for the whole subtree.
    bool ActiveInHierarchy() const { return activeInHierarchy && !destroyed; }
    void SetActive(bool active);

    Transform& GetTransform() const { return *transform; }
    World& GetWorld() const { return *world; }
    // Slash-separated names from the root, e.g. "UI/Loading/Bar".
    std::string Path() const;

    template <class T, class... A>
    T& AddComponent(A&&... args) {
        auto c = std::make_unique<T>(std::forward<A>(args)...);
        T& ref = *c;
        Attach(std::move(c));
        return ref;
    }
    Component& Attach(std::unique_ptr<Component> component);

    template <class T>
    T* GetComponent() const {
        for (auto& c : components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && c->Alive()) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && c->Alive()) out.push_back(t);
        return out;
    }
    // The first live component of type T for which `pred` holds, or nullptr; unlike
    // GetComponents it allocates nothing, for code that runs every frame.
    template <class T, class Pred>
    T* FindComponent(Pred&& pred) const {
        for (auto& c : components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && c->Alive() && pred(*t)) return t;
        return nullptr;
    }
    // Depth first, this object first. Inactive objects only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    // False while a loader is still building the object's tree: no callbacks run yet.
    bool Constructed() const { return constructed; }

private:
    friend class World;
    friend class Transform;
    // Recomputes the cached flag of this object and its descendants from their parents.
    void RefreshActiveInHierarchy();

    World* world;
    std::string name;
    int layer = 0;
    bool activeSelf = true;
    bool activeInHierarchy = true;
    bool constructed = true;
    bool destroyed = false;
    Transform* transform = nullptr;
    std::vector<std::unique_ptr<Component>> components;
};

}  // namespace eng

template <class T>
T* eng::Component::GetComponent() const {
    return owner->GetComponent<T>();
}

#include "engine/core/Transform.h"
