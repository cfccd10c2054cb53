// The field visitor. Each component (and each data class) lists its authored fields once in
// Visit(Fields&); the same list loads JSON, instantiates templates and drives the validator.
//
//   void Visit(eng::Fields& f) override {
//       f.Field("speed", speed);
//       f.Field("target", target);          // Ref<T>: a path inside the same scene or template
//       f.Field("onClick", onClick);        // Event<...>: authored bindings
//       f.Method("Play", [this] { Play(); });
//   }
#pragma once
#include <concepts>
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
template <class T>
concept Visitable = requires(T& t, Fields& f) { t.Visit(f); };

using MethodFn = std::function<void(const Json& arg)>;

class Fields {
public:
    enum class Mode { Load, FindMethod, ListMethods };

    // Load mode: reads `source` (an object); problems go to `context` as errors.
    Fields(const Json& source, LoadContext& context, std::string where);
    // Method lookup mode.
    explicit Fields(std::string methodName);
    Fields(Mode mode);

    Mode GetMode() const { return mode; }

    template <class T>
    void Field(const char* name, T& value) {
        if (mode != Mode::Load) return;
        const Json* j = Member(name);
        if (!j) return;
        std::string before = path;
        path = where + "." + name;
        Read(*j, value);
        path = before;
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
    template <class T>
        requires requires(Fields& f, const Json& j, T& t) { T::ReadField(f, j, t); }
    void Read(const Json& j, T& v) {
        T::ReadField(*this, j, v);
    }

    const std::string& Path() const { return path; }

private:
    const Json* Member(const char* name);
    void DeferRef(const std::string& target, std::function<bool(GameObject*)> assign, bool wantsComponent);
    void DeferBinding(const Json& binding, std::function<void(MethodFn, Component*)> bind);

    Mode mode;
    const Json* source = nullptr;
    LoadContext* context = nullptr;
    std::string where;
    std::string path;
    std::set<std::string> seen;
    std::string wantedMethod;
    MethodFn found;
    std::vector<std::string> methodNames;
};

}  // namespace eng

#define SWARM_ENUM_NAMES(E, ...) \
    template <>                  \
    inline const eng::EnumNames<E>::List eng::EnumNames<E>::names = {__VA_ARGS__}

#include "engine/content/FieldsImpl.h"
