// The field visitor. Each component (and each data class) lists its authored fields once in
// Visit(Fields&); the same list loads JSON, instantiates templates and drives the validator.
// Modes: Load reads JSON (once, when a template is built); Capture lists the fields of a decoded
// object and Copy copies them field by field into a new one (instancing); FindMethod and
// ListMethods serve authored bindings. Copy finds each field by name and type, so a Visit lists
// its fields whatever their values.
//
//   void Visit(eng::Fields& f) override {
//       f.Field("speed", speed);
//       f.Field("target", target);          // Ref<T>: a path inside the same scene or template
//       f.Field("onClick", onClick);        // Event<...>: authored bindings
//       f.Method("Play", [this] { Play(); });
//   }
#pragma once
#include <concepts>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace eng {

using Json = nlohmann::json;

class Component;
class GameObject;
class LoadContext;
struct PrototypeInstance;

// Names of an enum's values as authored. Define them for each authored enum (a missing
// definition is a link error), e.g. at global scope after the enum:
//   SWARM_ENUM_NAMES(Rarity, {Rarity::Common, "Common"}, {Rarity::Rare, "Rare"});
template <class E>
struct EnumNames {
    using List = std::vector<std::pair<E, const char*>>;
    static const List names;
};

template <class E>
concept AuthoredEnum = std::is_enum_v<E> && requires { EnumNames<E>::names; };

class Fields;
class DataAsset;
template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {};
template <class T>
concept Visitable = requires(T& t, Fields& f) { t.Visit(f); };

using MethodFn = std::function<void(const Json& arg)>;

// One field of a decoded object as Capture lists it: Copy reads the value back by name and type.
struct FieldSlot {
    const char* name;
    const void* address;
    const std::type_info* type;
};

// A value that replaces one member of the JSON being loaded (a placed template's override),
// with its problems named in the placing file. `used` is set once a field takes it.
struct FieldOverride {
    std::string field;
    const Json* value;
    LoadContext* context;
    std::string where;
    bool* used;
};

class Fields {
public:
    enum class Mode { Load, FindMethod, ListMethods, Capture, Copy };

    // Load mode: reads `source` (an object); problems go to `context` as errors.
    Fields(const Json& source, LoadContext& context, std::string where);
    // Method lookup mode.
    explicit Fields(std::string methodName);
    Fields(Mode mode);
    // Capture mode: lists every field into `slots`.
    explicit Fields(std::vector<FieldSlot>& slots);
    // Copy mode: each field takes the value captured in `slots`; references and bindings point
    // at the objects of `instance`.
    Fields(const std::vector<FieldSlot>& slots, const PrototypeInstance& instance);

    Mode GetMode() const { return mode; }

    // Load mode: members read from `overrides` in place of `source`; the first one named wins.
    void AddOverride(FieldOverride value) { overrides.push_back(std::move(value)); }

    template <class T>
    void Field(const char* name, T& value) {
        if (mode == Mode::Copy) {
            if (const void* from = Slot(name, typeid(T))) Copy(*static_cast<const T*>(from), value);
        } else if (mode == Mode::Capture) {
            captured->push_back({name, &value, &typeid(T)});
        } else if (mode == Mode::Load) {
            LoadContext* before = context;
            std::string beforePath = std::move(path);
            if (const Json* j = Member(name)) {
                try {
                    Read(*j, value);
                } catch (const Json::exception& e) {
                    Error(std::string("unreadable value: ") + e.what());
                }
            }
            context = before;
            path = std::move(beforePath);
        }
    }

    void Method(const char* name, std::function<void()> fn);
    void Method(const char* name, MethodFn fn);

    // After Visit: reports members that no Field named.
    void ReportUnknown();

    MethodFn FoundMethod() const { return found; }
    const std::vector<std::string>& MethodNames() const { return methodNames; }

    void Error(const std::string& message);
    LoadContext* Context() const { return context; }

    // Conversions, also used for array elements and nested records.
    void Read(const Json& j, int& v);
    void Read(const Json& j, float& v);
    void Read(const Json& j, double& v);
    void Read(const Json& j, bool& v);
    void Read(const Json& j, std::string& v);
    void Read(const Json& j, Vec2& v);
    void Read(const Json& j, Vec3& v);
    void Read(const Json& j, Color& v);
    void Read(const Json& j, Json& v) { v = j; }

    template <AuthoredEnum E>
    void Read(const Json& j, E& v) {
        if (!j.is_string()) return Error("expected the name of a value");
        for (auto& [value, text] : EnumNames<E>::names)
            if (j.get<std::string>() == text) {
                v = value;
                return;
            }
        Error("unknown value \"" + j.get<std::string>() + "\"");
    }

    template <class T>
    void Read(const Json& j, std::vector<T>& v) {
        if (!j.is_array()) return Error("expected an array");
        // Sized first and read in place: references inside elements resolve later, into them.
        v.clear();
        v.resize(j.size());
        std::string base = path;
        for (size_t i = 0; i < j.size(); ++i) {
            path = base + "[" + std::to_string(i) + "]";
            Read(j[i], v[i]);
        }
        path = base;
    }

    template <class T>
    void Read(const Json& j, std::map<std::string, T>& v) {
        if (!j.is_object()) return Error("expected an object");
        v.clear();
        std::string base = path;
        for (auto it = j.begin(); it != j.end(); ++it) {
            path = base + "." + it.key();
            Read(it.value(), v[it.key()]);
        }
        path = base;
    }

    template <Visitable T>
        requires(!std::is_base_of_v<Component, T>)
    void Read(const Json& j, T& v) {
        if (!j.is_object()) return Error("expected an object");
        Fields nested(j, *context, path);
        v.Visit(nested);
        nested.ReportUnknown();
    }

    // Polymorphic records: {"type": "Name", ...} made through the data registry.
    template <class T>
    void Read(const Json& j, std::shared_ptr<T>& v);

    // Scene references: a path inside the same scene or template, resolved once all is built.
    template <class T>
    void Read(const Json& j, Ref<T>& v);

    // Authored bindings of an event: [{"target": "Path", "component": "Type", "method": "Name", "arg": x}].
    template <class... Args>
    void Read(const Json& j, Event<Args...>& e);

    // Types that bring their own reader: a static `void ReadField(Fields&, const Json&, T&)`.
    // Copied by assignment unless it also brings CopyField: one that reads references without it
    // is an error here rather than an instance that silently points nowhere.
    template <class T>
        requires requires(Fields& f, const Json& j, T& t) { T::ReadField(f, j, t); }
    void Read(const Json& j, T& v) {
        size_t deferred = PendingCount();
        T::ReadField(*this, j, v);
        if constexpr (!requires(Fields& f, const T& from, T& to) { T::CopyField(f, from, to); })
            if (PendingCount() != deferred) Error("holds references, so its type needs a CopyField");
    }

    // Copies of decoded values (Copy mode), also used for array elements and nested records.
    // A type with its own reader is copied by assignment, so it holds no reference or binding,
    // unless it also brings `static void CopyField(Fields&, const T& from, T& to)`.
    template <class T>
    void Copy(const T& from, T& to) {
        if constexpr (requires { T::CopyField(*this, from, to); })
            T::CopyField(*this, from, to);
        else if constexpr (Visitable<T> && !std::is_base_of_v<Component, T>)
            CopyVisited(from, to);
        else
            to = from;
    }
    template <class T>
    void Copy(const std::vector<T>& from, std::vector<T>& to) {
        if constexpr (std::is_trivially_copyable_v<T> && !Visitable<T> && !IsRef<T>::value) {
            to = from;
        } else {
            to.clear();
            to.resize(from.size());
            for (size_t i = 0; i < from.size(); ++i) Copy(from[i], to[i]);
        }
    }
    template <class T>
    void Copy(const std::map<std::string, T>& from, std::map<std::string, T>& to) {
        to.clear();
        for (const auto& [key, value] : from) Copy(value, to[key]);
    }
    template <class T>
    void Copy(const std::shared_ptr<T>& from, std::shared_ptr<T>& to);
    template <class T>
    void Copy(const Ref<T>& from, Ref<T>& to);
    template <class... Args>
    void Copy(const Event<Args...>& from, Event<Args...>& to);

    const std::string& Path() const { return path; }

private:
    template <class V>
    void CopyVisited(const V& from, V& to) {
        std::vector<FieldSlot> slots;
        Fields capture(slots);
        const_cast<V&>(from).Visit(capture);
        Fields copy(slots, *instance);
        to.Visit(copy);
    }

    const Json* Member(const char* name);
    size_t PendingCount() const;
    const void* Slot(const char* name, const std::type_info& type);
    // `fits` tells whether a component is of the referenced type; null for objects and transforms.
    void DeferRef(const std::string& target, const void* field, bool (*fits)(const Component&));
    void DeferBinding(const Json& binding, const void* field);
    GameObject* LinkedObject(const void* refField) const;
    void LinkBindings(const void* eventField, const std::function<void(MethodFn, Component*, const Json&)>& bind) const;
    // Records made through the data registry (for copies of polymorphic records).
    static std::shared_ptr<DataAsset> MakeLike(const DataAsset& record);

    Mode mode;
    const Json* source = nullptr;
    LoadContext* context = nullptr;
    std::string where;
    std::string path;
    std::set<std::string> seen;
    std::vector<FieldOverride> overrides;
    std::string wantedMethod;
    MethodFn found;
    std::vector<std::string> methodNames;
    std::vector<FieldSlot>* captured = nullptr;
    const std::vector<FieldSlot>* slots = nullptr;
    size_t nextSlot = 0;
    const PrototypeInstance* instance = nullptr;
};

}  // namespace eng

#define SWARM_ENUM_NAMES(E, ...) \
    template <>                  \
    inline const eng::EnumNames<E>::List eng::EnumNames<E>::names = {__VA_ARGS__}

#include "engine/content/FieldsImpl.h"
