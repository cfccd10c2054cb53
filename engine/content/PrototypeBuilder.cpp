/*
 * Walks authored JSON recursively and appends objects and components to one flat prototype. An
 * object that names a template goes through Place, which reads that template, builds its tree in
 * the same prototype under a context of its own, and then applies the placement's members to the
 * root. Overrides travel down as layers, outermost first, and are matched by path and component
 * type as components are decoded. References are resolved per file: a placed template's when its
 * tree is done, the outer file's at the very end.
 */
#include "engine/content/PrototypeBuilder.h"

#include <algorithm>

#include "engine/content/Assets.h"
#include "engine/content/LoadContext.h"

namespace eng {

// One "[Child/Path:]Component.field" of a placement, and what of it was found.
struct PrototypeBuilder::Override {
    std::string key;
    std::string object;  // path below the placed root; "" for the root
    std::string type;
    std::string field;
    const Json* value;
    // These three flags are set while the template is built and read afterwards, to tell how far
    // the override got: its object, its component, its field.
    bool objectSeen = false;
    bool componentSeen = false;
    bool used = false;
};

// The overrides of one placement, seen from inside the template being built: `base` is the path
// from the placed root to that template's root.
struct PrototypeBuilder::Layer {
    // Points at the list owned by the Place call that made it. That list is complete before
    // building starts and must not grow meanwhile, since Fields is handed pointers to the used
    // flags in it.
    std::vector<Override>* overrides;
    LoadContext* context;
    std::string where;
    std::string base;
};

namespace {
const char* const kObjectMembers[] = {"name", "active", "layer", "position", "rotation", "scale", "components",
                                      "children"};
const char* const kPlacementMembers[] = {"template", "name", "active", "layer", "position", "rotation", "scale",
                                         "overrides"};

template <size_t N>
bool Known(const char* const (&members)[N], const std::string& key) {
    return std::any_of(std::begin(members), std::end(members), [&](const char* m) { return key == m; });
}

// An empty side adds no slash: Join("", "Ok") is "Ok", and Join("Panel", "Ok") is "Panel/Ok".
std::string Join(const std::string& a, const std::string& b) {
    if (a.empty()) return b;
    if (b.empty()) return a;
    return a + "/" + b;
}

// The object's "name", when it is a string.
std::optional<std::string> NameOf(const Json& j, LoadContext& ctx, const std::string& where) {
    auto it = j.find("name");
    if (it == j.end()) return std::nullopt;
    if (it->is_string()) return it->get<std::string>();
    ctx.Error(where, "\"name\" must be a string");
    return std::nullopt;
}

// "active", "layer", "position", "rotation", "scale": set only where given.
void ReadObjectMembers(const Json& j, PrototypeObject& o, LoadContext& ctx, const std::string& path) {
    // Runs once for an object's own JSON and again for a placement over the finished root, so
    // whatever is already in the object serves as the default.
    Fields f(j, ctx, path);
    f.Field("active", o.active);
    // Read into a copy, so that a bad value such as 32 is reported and the object keeps the layer
    // it had.
    int layer = o.layer;
    f.Field("layer", layer);
    if (layer < 0 || layer > 31) ctx.Error(path, "layer must be 0 to 31");
    else o.layer = layer;
    f.Field("position", o.position);
    f.Field("rotation", o.rotation);
    f.Field("scale", o.scale);
}
}  // namespace

std::shared_ptr<Prototype> PrototypeBuilder::Build(const Json& json, bool isScene, LoadContext& ctx) {
    auto p = std::make_shared<Prototype>();
    // Must be set before any object is built, because the context of each placed template copies
    // this pointer when it is constructed.
    ctx.prototype = p.get();
    ctx.roots.clear();
    ctx.rootNames.clear();
    PrototypeBuilder builder(*p);
    const std::vector<Layer> none;
    try {
        // A scene survives broken objects, even if no root is left, while a template whose single
        // root fails gives null.
        if (isScene) {
            if (!json.is_object() || !json.contains("objects") || !json["objects"].is_array()) {
                ctx.Error("", "a scene is {\"objects\": [...]}");
                p.reset();
            } else {
                for (auto it = json.begin(); it != json.end(); ++it)
                    if (it.key() != "objects") ctx.Error("", "unknown scene member \"" + it.key() + "\"");
                for (const Json& o : json["objects"])
                    if (int r = builder.Object(o, -1, ctx, "", nullptr, 1, none); r >= 0) ctx.roots.push_back(r);
            }
        } else if (!json.is_object()) {
            ctx.Error("", "a template is one object");
            p.reset();
        } else if (int r = builder.Object(json, -1, ctx, "", nullptr, 1, none); r >= 0) {
            ctx.roots.push_back(r);
        } else {
            p.reset();
        }
        if (p) {
            // Names are collected after building because a placement may have renamed its root,
            // and before resolving because Find compares the first part of a path with them.
            for (int r : ctx.roots) ctx.rootNames.push_back(p->objects[static_cast<size_t>(r)].name);
            ctx.ResolvePending();
        }
    } catch (const std::exception& e) {
        ctx.Error("", std::string("cannot be built: ") + e.what());
        p.reset();
    }
    // The context may outlive the prototype, so it must not keep the pointer; from here on its
    // Find returns -1.
    ctx.prototype = nullptr;
    return p;
}

// Appends one object and everything below it, and returns its index, or -1 when it is left out.
// The path used in messages starts at the file being read, while rel starts below the template's
// root and serves to match overrides.
int PrototypeBuilder::Object(const Json& j, int parent, LoadContext& ctx, const std::string& where,
                             const std::string* relParent, int depth, const std::vector<Layer>& layers) {
    if (depth > kMaxDepth) {
        ctx.Error(where, "objects nested deeper than " + std::to_string(kMaxDepth) + " levels are left out");
        return -1;
    }
    if (!j.is_object()) {
        ctx.Error(where, "an object must be a JSON object");
        return -1;
    }
    if (j.contains("template")) return Place(j, parent, ctx, where, relParent, depth, layers);
    std::string name = NameOf(j, ctx, where).value_or("Object");
    std::string path = Join(where, name);
    std::string rel = relParent ? Join(*relParent, name) : std::string();
    for (auto it = j.begin(); it != j.end(); ++it)
        if (!Known(kObjectMembers, it.key())) ctx.Error(path, "unknown object member \"" + it.key() + "\"");
    // A template's root has an empty rel, so it matches the layer's base alone. With base
    // "Panel/Ok", a child with rel "Label" is looked up as "Panel/Ok/Label".
    for (const Layer& l : layers) {
        std::string key = Join(l.base, rel);
        for (Override& o : *l.overrides) o.objectSeen = o.objectSeen || o.object == key;
    }

    PrototypeObject o;
    o.name = name;
    o.parent = parent;
    ReadObjectMembers(j, o, ctx, path);
    // The object goes in before its components and children: they refer to it by this index, and
    // parents have to come first in the list.
    int index = static_cast<int>(prototype.objects.size());
    prototype.objects.push_back(std::move(o));

    // Components are added before any child is built, which keeps each object's components in one
    // unbroken run.
    if (auto it = j.find("components"); it != j.end()) Components(*it, index, ctx, path, rel, layers);
    if (auto it = j.find("children"); it != j.end()) {
        if (!it->is_array()) ctx.Error(path, "\"children\" must be an array");
        else
            for (const Json& child : *it) Object(child, index, ctx, path, &rel, depth + 1, layers);
    }
    return index;
}

void PrototypeBuilder::Components(const Json& list, int object, LoadContext& ctx, const std::string& path,
                                  const std::string& rel, const std::vector<Layer>& layers) {
    if (!list.is_array()) return ctx.Error(path, "\"components\" must be an array");
    // The object is marked with the start of its run here and the length at the end. Skipped
    // entries are not counted, so three listed components with one unknown type give a count of 2.
    prototype.objects[static_cast<size_t>(object)].firstComponent = static_cast<int>(prototype.components.size());
    int count = 0;
    for (const Json& cj : list) {
        auto typeIt = cj.is_object() ? cj.find("type") : cj.end();
        if (!cj.is_object() || typeIt == cj.end() || !typeIt->is_string()) {
            ctx.Error(path, "a component needs a \"type\"");
            continue;
        }
        std::string type = typeIt->get<std::string>();
        const ComponentRegistry::Factory* make = ComponentRegistry::Find(type);
        if (!make) {
            ctx.Error(path, "unknown component type \"" + type + "\"");
            continue;
        }
        PrototypeComponent c{make, (*make)(), {}};
        Fields f(cj, ctx, path + " " + type);
        for (const Layer& l : layers) {
            std::string key = Join(l.base, rel);
            for (Override& o : *l.overrides)
                if (o.object == key && o.type == type && !o.componentSeen) {
                    o.componentSeen = true;
                    f.AddOverride({o.field, o.value, l.context, l.where + " \"" + o.key + "\"", &o.used});
                }
        }
        std::string authoredType;
        f.Field("type", authoredType);
        // A component without "enabled" is on.
        bool enabled = true;
        f.Field("enabled", enabled);
        c.decoded->SetEnabled(enabled);
        c.decoded->Visit(f);
        f.ReportUnknown();
        // A second visit records the decoded component's fields for instancing. The component
        // lives on the heap, so their addresses stay valid when c is moved into the vector and
        // when the vector grows.
        Fields capture(c.fields);
        c.decoded->Visit(capture);
        prototype.components.push_back(std::move(c));
        ++count;
    }
    prototype.objects[static_cast<size_t>(object)].componentCount = count;
}

// Builds a template in the place of one object and returns the index of its root, or -1. An error
// inside the template reaches the outer list through the inner context; failing to place it adds
// one more that names the placing file.
int PrototypeBuilder::Place(const Json& j, int parent, LoadContext& ctx, const std::string& where,
                            const std::string* relParent, int depth, const std::vector<Layer>& layers) {
    const Json& t = j["template"];
    std::optional<std::string> given = NameOf(j, ctx, where);
    std::string file = t.is_string() ? t.get<std::string>() : std::string();
    std::string path = Join(where, given.value_or(file));
    for (auto it = j.begin(); it != j.end(); ++it)
        if (!Known(kPlacementMembers, it.key())) ctx.Error(path, "unknown placement member \"" + it.key() + "\"");
    if (file.empty()) {
        ctx.Error(path, "\"template\" must be a content path");
        return -1;
    }
    // Catches cycles, such as A placing B placing A. Placing one template twice side by side is
    // fine, because its entry is popped after each build.
    if (std::find(placing.begin(), placing.end(), file) != placing.end()) {
        ctx.Error(path, "\"" + file + "\" places itself");
        return -1;
    }
    LoadContext inner(file, ctx);
    std::shared_ptr<Prefab> placed = Assets::ReadPrefab(file, inner);
    if (!placed) {
        ctx.Error(path, "cannot place \"" + file + "\"");
        return -1;
    }
    // The placement's own name wins, then the template root's, then "Object".
    std::string name = given ? *given : placed->RootName().empty() ? std::string("Object") : placed->RootName();
    path = Join(where, name);

    std::vector<Override> overrides;
    std::string at = path + " overrides";
    if (auto it = j.find("overrides"); it != j.end()) {
        if (!it->is_object()) ctx.Error(path, "\"overrides\" must be an object of \"[Child/Path:]Component.field\": value");
        else
            for (auto o = it->begin(); o != it->end(); ++o) {
                const std::string& key = o.key();
                // "Icon/Glow:Blink.target" splits into object "Icon/Glow", type "Blink" and field
                // "target". Without a colon the object is empty, which means the placed root. The
                // type ends at the first dot, so further dots belong to the field.
                size_t colon = key.rfind(':');
                std::string object = colon == std::string::npos ? std::string() : key.substr(0, colon);
                std::string member = colon == std::string::npos ? key : key.substr(colon + 1);
                size_t dot = member.find('.');
                if (dot == std::string::npos || dot == 0 || dot + 1 == member.size()) {
                    ctx.Error(at + " \"" + key + "\"", "expected \"[Child/Path:]Component.field\"");
                    continue;
                }
                overrides.push_back({key, object, member.substr(0, dot), member.substr(dot + 1), &o.value()});
            }
    }
    // Outer placements reach into this one through its path in their templates.
    std::string rel = relParent ? Join(*relParent, name) : std::string();
    std::vector<Layer> inside;
    // Outer layers are rebased to this placement: a layer with base "" that reaches it at
    // "Panel/Ok" gets base "Panel/Ok" inside. The placement's own overrides go last, with an empty
    // base.
    for (const Layer& l : layers) inside.push_back({l.overrides, l.context, l.where, Join(l.base, rel)});
    inside.push_back({&overrides, &ctx, at, ""});

    placing.push_back(file);
    // The placed root takes the placement's own level, so depth is passed on unchanged, and a null
    // relParent restarts rel at this root.
    int index = Object(placed->tree, parent, inner, "", nullptr, depth, inside);
    placing.pop_back();
    if (index < 0) {
        ctx.Error(path, "cannot place \"" + file + "\"");
        return -1;
    }
    inner.roots = {index};
    inner.rootNames = {prototype.objects[static_cast<size_t>(index)].name};
    // Has to run before the root is renamed below, since the template's own paths start with the
    // name its file gives the root.
    inner.ResolvePending();

    // Looked up by index only now, as building the tree may have moved the vector's storage.
    PrototypeObject& root = prototype.objects[static_cast<size_t>(index)];
    root.name = name;
    ReadObjectMembers(j, root, ctx, path);
    // Reports just the widest miss for each override: a missing object hides the missing component
    // and field that follow from it.
    for (const Override& o : overrides) {
        std::string key = at + " \"" + o.key + "\"";
        if (!o.objectSeen) ctx.Error(key, "no object \"" + o.object + "\" in \"" + file + "\"");
        else if (!o.componentSeen) ctx.Error(key, "no component \"" + o.type + "\" there");
        else if (!o.used) ctx.Error(key, o.type + " has no field \"" + o.field + "\"");
    }
    return index;
}

}  // namespace eng
