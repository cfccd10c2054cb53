// Reads the component of class T that a template's root carries, made on its own (no scene
// object) with the template's authored fields, so that keys and prices can be read before any
// copy of the template exists. References inside it stay unresolved.
#pragma once
#include <memory>

#include "engine/content/Assets.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/content/LoadContext.h"

template <class T>
std::unique_ptr<T> ReadTemplateComponent(const eng::Prefab& prefab) {
    auto it = prefab.tree.find("components");
    if (it == prefab.tree.end() || !it->is_array()) return nullptr;
    for (const eng::Json& authored : *it) {
        if (!authored.is_object() || !authored.contains("type") || !authored["type"].is_string()) continue;
        std::string type = authored["type"].get<std::string>();
        std::unique_ptr<eng::Component> made = eng::ComponentRegistry::Make(type);
        T* typed = dynamic_cast<T*>(made.get());
        if (!typed) continue;
        // Problems of the template are reported when its copies are built, not here.
        eng::LoadContext scratch(prefab.path);
        eng::Fields fields(authored, scratch, type);
        made->Visit(fields);
        made.release();
        return std::unique_ptr<T>(typed);
    }
    return nullptr;
}
