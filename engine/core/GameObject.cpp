#include "engine/core/GameObject.h"

#include "engine/core/World.h"

namespace eng {

GameObject::GameObject(World& w, std::string n) : world(&w), name(std::move(n)) {
    auto t = std::make_unique<Transform>();
    t->owner = this;
    transform = t.get();
    components.push_back(std::move(t));
}

GameObject::~GameObject() {
    // Children first would be wrong here: the world frees a whole subtree at once, so only
    // unlink this transform from whatever still refers to it.
    transform->Detach();
}

bool GameObject::ActiveInHierarchy() const {
    for (const Transform* t = transform; t; t = t->Parent())
        if (!t->GetGameObject().activeSelf) return false;
    return !destroyed;
}

void GameObject::SetActive(bool active) {
    if (activeSelf == active) return;
    bool was = ActiveInHierarchy();
    activeSelf = active;
    world->OnActiveChanged(*this, was);
}

std::string GameObject::Path() const {
    std::string path = name;
    for (const Transform* t = transform->Parent(); t; t = t->Parent()) path = t->GetGameObject().Name() + "/" + path;
    return path;
}

Component& GameObject::Attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    c.owner = this;
    components.push_back(std::move(component));
    world->OnComponentAttached(c);
    return c;
}

}  // namespace eng
