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

void GameObject::RefreshActiveInHierarchy() {
    const Transform* parent = transform->Parent();
    bool now = activeSelf && (!parent || parent->GetGameObject().activeInHierarchy);
    if (now == activeInHierarchy) return;  // descendants already agree
    activeInHierarchy = now;
    for (Transform* child : transform->Children()) child->GetGameObject().RefreshActiveInHierarchy();
}

void GameObject::SetActive(bool active) {
    if (activeSelf == active) return;
    bool was = ActiveInHierarchy();
    activeSelf = active;
    RefreshActiveInHierarchy();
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
