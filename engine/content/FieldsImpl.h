// Template bodies of Fields that need the scene model and the registries.
#pragma once
#include "engine/content/DataRegistry.h"
#include "engine/content/LoadContext.h"
#include "engine/core/GameObject.h"

namespace eng {

// Reads and copies the fields that link objects together or hold polymorphic records. Loading
// checks the shape of the JSON and leaves finding targets to DeferRef and DeferBinding, which file
// results under the address of the decoded field. Copying passes that address, `&from`, to find
// the matching object or components of the instance, so `from` must be the very field that was
// read, not a copy of it.
std::string ReadableTypeName(const std::type_info& type);

template <class T>
void Fields::Read(const Json& j, Ref<T>& v) {
    // Cleared first, so null or "" means no reference and is not an error.
    v = Ref<T>();
    if (j.is_null() || (j.is_string() && j.get<std::string>().empty())) return;
    if (!j.is_string()) return Error("expected a path");
    bool (*fits)(const Component&) = nullptr;
    if constexpr (!std::is_same_v<T, GameObject> && !std::is_same_v<T, Transform>)
        fits = [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; };
    DeferRef(j.get<std::string>(), &v, fits);
}

template <class... Args>
void Fields::Read(const Json& j, Event<Args...>& e) {
    if (!j.is_array()) return Error("expected an array of bindings");
    // All bindings of the array share the event's address as their key.
    for (const Json& b : j) DeferBinding(b, &e);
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
    // "type" is consumed here and not by a Field, so without this ReportUnknown would reject it.
    nested.seen.insert("type");
    made->Visit(nested);
    nested.ReportUnknown();
    // Moving the pointer leaves the record where it is, so references queued inside it keep valid
    // addresses.
    v = std::move(typed);
}

template <class T>
void Fields::Copy(const std::shared_ptr<T>& from, std::shared_ptr<T>& to) {
    std::shared_ptr<DataAsset> made = from ? MakeLike(*from) : nullptr;
    std::shared_ptr<T> typed = std::dynamic_pointer_cast<T>(made);
    if (!typed) {
        to = from;  // not made by the registry: shared as it is
        return;
    }
    // Visit is virtual, so going through DataAsset still copies the derived class's fields.
    CopyVisited<DataAsset>(*from, *made);
    to = std::move(typed);
}

template <class T>
void Fields::Copy(const Ref<T>& from, Ref<T>& to) {
    GameObject* o = LinkedObject(&from);
    if (!o) {
        to = Ref<T>();
    } else if constexpr (std::is_same_v<T, GameObject>) {
        to = Ref<T>(o);
    } else if constexpr (std::is_same_v<T, Transform>) {
        to = Ref<T>(&o->GetTransform());
    } else {
        to = Ref<T>(o->GetComponent<T>());
    }
}

template <class... Args>
void Fields::Copy(const Event<Args...>& from, Event<Args...>& to) {
    Event<Args...>* event = &to;
    LinkBindings(&from, [event](MethodFn fn, Component* owner, const Json& arg) {
        // The event's own arguments are dropped; the method receives the authored `arg`.
        event->AddAuthored([fn = std::move(fn), arg](Args...) { fn(arg); }, static_cast<const Object*>(owner));
    });
}

}  // namespace eng
