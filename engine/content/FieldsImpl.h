// Template bodies of Fields that need the scene model and the registries.
#pragma once
#include "engine/content/DataRegistry.h"
#include "engine/content/LoadContext.h"
#include "engine/core/GameObject.h"

namespace eng {

std::string ReadableTypeName(const std::type_info& type);

template <class T>
void Fields::Read(const Json& j, Ref<T>& v) {
    if (j.is_null() || (j.is_string() && j.get<std::string>().empty())) {
        v = Ref<T>();
        return;
    }
    if (!j.is_string()) return Error("expected a path");
    Ref<T>* target = &v;
    DeferRef(j.get<std::string>(), [target](GameObject* o) -> bool {
        if constexpr (std::is_same_v<T, GameObject>) {
            *target = Ref<T>(o);
            return true;
        } else if constexpr (std::is_same_v<T, Transform>) {
            *target = Ref<T>(&o->GetTransform());
            return true;
        } else {
            T* c = o->GetComponent<T>();
            *target = Ref<T>(c);
            return c != nullptr;
        }
    }, !std::is_same_v<T, GameObject>);
}

template <class... Args>
void Fields::Read(const Json& j, Event<Args...>& e) {
    if (!j.is_array()) return Error("expected an array of bindings");
    for (const Json& b : j) {
        Event<Args...>* ev = &e;
        DeferBinding(b, [ev, arg = b.value("arg", Json())](MethodFn fn, Component* owner) {
            ev->AddAuthored([fn, arg](Args...) { fn(arg); }, static_cast<const Object*>(owner));
        });
    }
}

template <class T>
void Fields::Read(const Json& j, std::shared_ptr<T>& v) {
    if (j.is_null()) {
        v.reset();
        return;
    }
    if (!j.is_object() || !j.contains("type") || !j["type"].is_string())
        return Error("expected an object with a \"type\"");
    std::string type = j["type"].get<std::string>();
    std::shared_ptr<DataAsset> made = DataRegistry::Make(type);
    if (!made) return Error("unknown type \"" + type + "\"");
    std::shared_ptr<T> typed = std::dynamic_pointer_cast<T>(made);
    if (!typed) return Error("\"" + type + "\" is not a " + ReadableTypeName(typeid(T)));
    Fields nested(j, *context, path);
    nested.seen.insert("type");
    made->Visit(nested);
    nested.ReportUnknown();
    v = std::move(typed);
}

}  // namespace eng
