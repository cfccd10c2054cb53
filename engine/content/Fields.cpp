#include "engine/content/Fields.h"

#include "engine/core/Component.h"

namespace eng {

Fields::Fields(const Json& src, LoadContext& ctx, std::string w)
    : mode(Mode::Load), source(&src), context(&ctx), where(std::move(w)), path(where) {}

Fields::Fields(std::string methodName) : mode(Mode::FindMethod), wantedMethod(std::move(methodName)) {}

Fields::Fields(Mode m) : mode(m) {}

const Json* Fields::Member(const char* name) {
    if (!source || !source->is_object()) return nullptr;
    auto it = source->find(name);
    if (it == source->end()) return nullptr;
    seen.insert(name);
    return &*it;
}

void Fields::Method(const char* name, std::function<void()> fn) {
    Method(name, MethodFn([fn = std::move(fn)](const Json&) { fn(); }));
}

void Fields::Method(const char* name, MethodFn fn) {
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
    if (j.is_number_integer()) {
        auto x = j.get<int64_t>();
        if (x < INT32_MIN || x > INT32_MAX) return Error("number out of range");
        v = static_cast<int>(x);
    } else if (j.is_number_float() && j.get<double>() == static_cast<double>(static_cast<int64_t>(j.get<double>()))) {
        v = static_cast<int>(j.get<double>());
    } else {
        Error("expected a whole number");
    }
}

void Fields::Read(const Json& j, float& v) {
    if (!j.is_number()) return Error("expected a number");
    v = j.get<float>();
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
bool Numbers(const Json& j, size_t minCount, size_t maxCount) {
    if (!j.is_array() || j.size() < minCount || j.size() > maxCount) return false;
    for (auto& x : j)
        if (!x.is_number()) return false;
    return true;
}
}  // namespace

void Fields::Read(const Json& j, Vec2& v) {
    if (!Numbers(j, 2, 2)) return Error("expected [x, y]");
    v = {j[0].get<float>(), j[1].get<float>()};
}

void Fields::Read(const Json& j, Vec3& v) {
    if (!Numbers(j, 2, 3)) return Error("expected [x, y] or [x, y, z]");
    v = {j[0].get<float>(), j[1].get<float>(), j.size() > 2 ? j[2].get<float>() : 0.0f};
}

void Fields::Read(const Json& j, Color& v) {
    if (j.is_string()) {
        // "#rrggbb" or "#rrggbbaa"
        std::string s = j.get<std::string>();
        if ((s.size() == 7 || s.size() == 9) && s[0] == '#') {
            try {
                unsigned long x = std::stoul(s.substr(1), nullptr, 16);
                if (s.size() == 7) x = (x << 8) | 0xff;
                v = {((x >> 24) & 0xff) / 255.0f, ((x >> 16) & 0xff) / 255.0f, ((x >> 8) & 0xff) / 255.0f,
                     (x & 0xff) / 255.0f};
                return;
            } catch (...) {
            }
        }
        return Error("expected a colour \"#rrggbb\" or [r, g, b, a]");
    }
    if (!Numbers(j, 3, 4)) return Error("expected a colour \"#rrggbb\" or [r, g, b, a]");
    v = {j[0].get<float>(), j[1].get<float>(), j[2].get<float>(), j.size() > 3 ? j[3].get<float>() : 1.0f};
}

void Fields::DeferRef(const std::string& target, std::function<bool(GameObject*)> assign, bool wantsComponent) {
    LoadContext* ctx = context;
    std::string at = path;
    ctx->Defer([ctx, at, target, assign = std::move(assign)] {
        GameObject* o = ctx->Find(target);
        if (!o) return ctx->Error(at, "no object at \"" + target + "\"");
        if (!assign(o)) ctx->Error(at, "\"" + target + "\" has no component of the expected type");
    });
}

void Fields::DeferBinding(const Json& b, std::function<void(MethodFn, Component*)> bind) {
    if (!b.is_object() || !b.contains("target") || !b["target"].is_string() || !b.contains("method") ||
        !b["method"].is_string())
        return Error("a binding needs \"target\" and \"method\"");
    for (auto it = b.begin(); it != b.end(); ++it)
        if (it.key() != "target" && it.key() != "method" && it.key() != "component" && it.key() != "arg")
            Error("unknown binding field \"" + it.key() + "\"");
    LoadContext* ctx = context;
    std::string at = path;
    std::string target = b["target"].get<std::string>();
    std::string method = b["method"].get<std::string>();
    std::string component = b.value("component", std::string());
    ctx->Defer([=] {
        GameObject* o = ctx->Find(target);
        if (!o) return ctx->Error(at, "no object at \"" + target + "\"");
        for (auto& c : o->Components()) {
            if (!component.empty() && c->TypeName() != component) continue;
            Fields finder(method);
            c->Visit(finder);
            if (MethodFn fn = finder.FoundMethod()) {
                bind(fn, c.get());
                return;
            }
        }
        ctx->Error(at, "\"" + target + "\" has no method \"" + method + "\"");
    });
}

}  // namespace eng
