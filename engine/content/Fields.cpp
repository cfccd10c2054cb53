/*
 * Turns JSON into typed fields and links copied fields to the objects of a new instance; the mode
 * set at construction decides what a Visit does. In Load, Member picks the JSON for a field and
 * the Read overloads convert it, reporting a bad value and leaving the field as it was. References
 * and bindings wait in the LoadContext, then go into the prototype under the address of the
 * decoded field. Copy looks them up by that same address, so decoded fields must not move once
 * read.
 */
#include "engine/content/Fields.h"

#include <cmath>

#include "engine/content/LoadContext.h"
#include "engine/content/Prototype.h"
#include "engine/core/Component.h"

namespace eng {

// `path` copies the member `where`, which is declared earlier in the class and so already holds
// the moved string.
Fields::Fields(const Json& src, LoadContext& ctx, std::string w)
    : mode(Mode::Load), source(&src), context(&ctx), where(std::move(w)), path(where) {}

Fields::Fields(std::string methodName) : mode(Mode::FindMethod), wantedMethod(std::move(methodName)) {}

Fields::Fields(Mode m) : mode(m) {}

Fields::Fields(std::vector<FieldSlot>& out) : mode(Mode::Capture), captured(&out) {}

Fields::Fields(const std::vector<FieldSlot>& from, const PrototypeInstance& target)
    : mode(Mode::Copy), slots(&from), instance(&target) {}

// Sets `context` and `path` for reading the member it returns.
const Json* Fields::Member(const char* name) {
    const Json* value = nullptr;
    for (FieldOverride& o : overrides) {
        // Every override of this name is marked used, but only the first supplies the value, with
        // the context and path that its errors are reported under.
        if (o.field != name) continue;
        *o.used = true;
        if (!value) {
            value = o.value;
            context = o.context;
            path = o.where;
        }
    }
    if (!source || !source->is_object()) return value;
    auto it = source->find(name);
    if (it == source->end()) return value;
    // Marked even when an override wins, so that ReportUnknown does not call the replaced member
    // unknown.
    seen.insert(name);
    if (value) return value;
    path = where + "." + name;
    return &*it;
}

size_t Fields::PendingCount() const { return context ? context->PendingCount() : 0; }

const void* Fields::Slot(const char* name, const std::type_info& type) {
    // Visits list their fields in the same order every time: the next slot is almost always it.
    if (nextSlot < slots->size()) {
        const FieldSlot& s = (*slots)[nextSlot];
        if ((s.name == name || std::strcmp(s.name, name) == 0) && (s.type == &type || *s.type == type)) {
            ++nextSlot;
            return s.address;
        }
    }
    // The full search leaves nextSlot where it was, so after a field that is out of order the
    // later ones may be searched for too. It still finds the right slot, only more slowly.
    for (const FieldSlot& s : *slots)
        if (std::strcmp(s.name, name) == 0 && *s.type == type) return s.address;
    return nullptr;
}

void Fields::Method(const char* name, std::function<void()> fn) {
    Method(name, MethodFn([fn = std::move(fn)](const Json&) { fn(); }));
}

void Fields::Method(const char* name, MethodFn fn) {
    // The first method listed under the wanted name wins.
    if (mode == Mode::FindMethod && !found && wantedMethod == name) found = std::move(fn);
    if (mode == Mode::ListMethods) methodNames.push_back(name);
}

void Fields::ReportUnknown() {
    if (mode != Mode::Load || !source || !source->is_object()) return;
    for (auto it = source->begin(); it != source->end(); ++it)
        if (!seen.count(it.key())) context->Error(where, "unknown field \"" + it.key() + "\"");
}

void Fields::Error(const std::string& message) {
    if (context) context->Error(path, message);
}

void Fields::Read(const Json& j, int& v) {
    if (j.is_number_unsigned()) {
        // Read at full width so that 3000000000 is refused here instead of wrapping to a negative
        // int.
        auto x = j.get<uint64_t>();
        if (x > INT32_MAX) return Error("number out of range");
        v = static_cast<int>(x);
    } else if (j.is_number_integer()) {
        auto x = j.get<int64_t>();
        if (x < INT32_MIN || x > INT32_MAX) return Error("number out of range");
        v = static_cast<int>(x);
    } else if (j.is_number_float()) {
        // Range first: casting a double outside int's range is undefined.
        double x = j.get<double>();
        // 3.0 is accepted as 3 and 3.5 is refused. NaN also fails here, since it never equals
        // itself; infinity passes and is caught by the range test.
        if (x != std::floor(x)) return Error("expected a whole number");
        if (x < INT32_MIN || x > INT32_MAX) return Error("number out of range");
        v = static_cast<int>(x);
    } else {
        Error("expected a whole number");
    }
}

namespace {
// A float field: a finite number that fits a float.
bool ReadFloat(const Json& j, float& v) {
    if (!j.is_number()) return false;
    float x = j.get<float>();
    // A double such as 1e300 turns into infinity as a float; it is refused before `v` is touched.
    if (!std::isfinite(x)) return false;
    v = x;
    return true;
}
}  // namespace

void Fields::Read(const Json& j, float& v) {
    if (!j.is_number()) return Error("expected a number");
    if (!ReadFloat(j, v)) Error("number out of range");
}

void Fields::Read(const Json& j, double& v) {
    if (!j.is_number()) return Error("expected a number");
    v = j.get<double>();
}

void Fields::Read(const Json& j, bool& v) {
    if (!j.is_boolean()) return Error("expected true or false");
    v = j.get<bool>();
}

void Fields::Read(const Json& j, std::string& v) {
    if (!j.is_string()) return Error("expected a string");
    v = j.get<std::string>();
}

namespace {
// 2 to 4 finite numbers into `out`; false when `j` is anything else.
bool Numbers(const Json& j, size_t minCount, size_t maxCount, float* out) {
    // A failure part way leaves `out` partly written, so callers pass a local array and assign the
    // field only on success.
    if (!j.is_array() || j.size() < minCount || j.size() > maxCount) return false;
    for (size_t i = 0; i < j.size(); ++i)
        if (!ReadFloat(j[i], out[i])) return false;
    return true;
}
}  // namespace

void Fields::Read(const Json& j, Vec2& v) {
    float x[2];
    if (!Numbers(j, 2, 2, x)) return Error("expected [x, y]");
    v = {x[0], x[1]};
}

void Fields::Read(const Json& j, Vec3& v) {
    // The preset z makes [1, 2] read as {1, 2, 0}.
    float x[3] = {0, 0, 0};
    if (!Numbers(j, 2, 3, x)) return Error("expected [x, y] or [x, y, z]");
    v = {x[0], x[1], x[2]};
}

void Fields::Read(const Json& j, Color& v) {
    if (j.is_string()) {
        // "#rrggbb" or "#rrggbbaa"
        std::string s = j.get<std::string>();
        if ((s.size() == 7 || s.size() == 9) && s[0] == '#') {
            try {
                unsigned long x = std::stoul(s.substr(1), nullptr, 16);
                // Six digits get an opaque alpha: "#ff8000" is 0xff8000, becomes 0xff8000ff, and
                // gives about {1, 0.5, 0, 1}.
                if (s.size() == 7) x = (x << 8) | 0xff;
                v = {((x >> 24) & 0xff) / 255.0f, ((x >> 16) & 0xff) / 255.0f, ((x >> 8) & 0xff) / 255.0f,
                     (x & 0xff) / 255.0f};
                return;
            } catch (...) {
            }
        }
        return Error("expected a colour \"#rrggbb\" or [r, g, b, a]");
    }
    // Alpha stays 1 when the array has three numbers.
    float x[4] = {0, 0, 0, 1};
    if (!Numbers(j, 3, 4, x)) return Error("expected a colour \"#rrggbb\" or [r, g, b, a]");
    v = {x[0], x[1], x[2], x[3]};
}

// Queues the lookup because the target may not be built yet. The context and path are copied now,
// since Field puts back the previous ones as soon as the read returns. Without `fits`, finding the
// object is enough; otherwise one of its components must pass the test.
void Fields::DeferRef(const std::string& target, const void* field, bool (*fits)(const Component&)) {
    LoadContext* ctx = context;
    std::string at = path;
    ctx->Defer([ctx, at, target, field, fits] {
        int o = ctx->Find(target);
        if (o < 0) return ctx->Error(at, "no object at \"" + target + "\"");
        Prototype& p = *ctx->prototype;
        if (fits) {
            bool any = false;
            for (const PrototypeComponent& c : p.ComponentsOf(o)) any = any || fits(*c.decoded);
            if (!any) return ctx->Error(at, "\"" + target + "\" has no component of the expected type");
        }
        // Stores the object's index rather than a pointer, so each instance can map it to its own
        // object.
        p.references[field] = o;
    });
}

void Fields::DeferBinding(const Json& b, const void* field) {
    // Refers to `b` directly, so it is used only before Defer; the queued work gets copies of the
    // strings and the argument.
    auto text = [&b](const char* key) {
        auto it = b.find(key);
        return it != b.end() && it->is_string() ? it->get<std::string>() : std::string();
    };
    if (!b.is_object() || text("target").empty() || text("method").empty())
        return Error("a binding needs \"target\" and \"method\"");
    // An unknown member is reported, but the binding is still queued.
    for (auto it = b.begin(); it != b.end(); ++it)
        if (it.key() != "target" && it.key() != "method" && it.key() != "component" && it.key() != "arg")
            Error("unknown binding field \"" + it.key() + "\"");
    if (b.contains("component") && !b["component"].is_string()) Error("\"component\" must be a type name");
    LoadContext* ctx = context;
    std::string at = path;
    std::string target = text("target");
    std::string method = text("method");
    std::string component = text("component");
    Json arg = b.value("arg", Json());
    ctx->Defer([=] {
        int o = ctx->Find(target);
        if (o < 0) return ctx->Error(at, "no object at \"" + target + "\"");
        Prototype& p = *ctx->prototype;
        const PrototypeObject& object = p.objects[static_cast<size_t>(o)];
        // An object's components are a contiguous run: first 4 and count 2 means indices 4 and 5.
        // The first one that has the method, and the authored type name if one is given, takes the
        // binding.
        for (int k = object.firstComponent; k < object.firstComponent + object.componentCount; ++k) {
            Component& c = *p.components[static_cast<size_t>(k)].decoded;
            if (!component.empty() && c.TypeName() != component) continue;
            // Visiting in FindMethod mode asks the component whether it lists the method, without
            // calling it.
            Fields finder(method);
            c.Visit(finder);
            if (finder.FoundMethod()) {
                p.bindings[field].push_back({k, method, arg});
                return;
            }
        }
        ctx->Error(at, "\"" + target + "\" has no method \"" + method + "\"");
    });
}

GameObject* Fields::LinkedObject(const void* refField) const { return instance->Target(refField); }

void Fields::LinkBindings(const void* eventField,
                          const std::function<void(MethodFn, Component*, const Json&)>& bind) const {
    auto it = instance->prototype.bindings.find(eventField);
    if (it == instance->prototype.bindings.end()) return;
    for (const PrototypeBinding& b : it->second) {
        Component* c = instance->components[static_cast<size_t>(b.component)];
        // Looked up again on the instance's own component: a method found on the decoded one would
        // act on the prototype, because such functions usually capture `this`.
        Fields finder(b.method);
        c->Visit(finder);
        if (MethodFn fn = finder.FoundMethod()) bind(std::move(fn), c, b.arg);
    }
}

std::shared_ptr<DataAsset> Fields::MakeLike(const DataAsset& record) {
    // typeid of a reference to a polymorphic class gives the dynamic type, so the new record has
    // the same derived class as `record`.
    return DataRegistry::Make(DataRegistry::NameOf(typeid(record)));
}

}  // namespace eng
