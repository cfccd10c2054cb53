// Makes copies of one template under one parent. A plain factory: it holds the template and the
// container and hands out each copy as its T component.
#pragma once
#include <memory>
#include <type_traits>

#include "engine/content/SceneLoader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

template <class T>
    requires std::is_base_of_v<eng::Component, T>
class ABuilder {
public:
    void Init(std::shared_ptr<const eng::Prefab> template_, eng::Transform* parent) {
        prefab = std::move(template_);
        container = parent;
    }

    // A new copy with the template's own local placement and active state under the container,
    // or nullptr when the template cannot be built or lacks T (the copy is then destroyed).
    T* Build() const {
        if (!prefab) return nullptr;
        eng::GameObject* parent = container ? &container->GetGameObject() : nullptr;
        eng::GameObject* copy = eng::SceneLoader::Instantiate(*prefab, parent);
        if (!copy) return nullptr;
        if (T* component = copy->GetComponent<T>()) return component;
        eng::Log::Error("Template " + prefab->path + " has no " + eng::ReadableTypeName(typeid(T)) +
                        " component; its copy was dropped");
        copy->GetWorld().Destroy(*copy);
        return nullptr;
    }

    const std::shared_ptr<const eng::Prefab>& Prefab() const { return prefab; }
    eng::Transform* Container() const { return container.Get(); }

private:
    std::shared_ptr<const eng::Prefab> prefab;
    eng::Ref<eng::Transform> container;
};
