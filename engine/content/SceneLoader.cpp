#include "engine/content/SceneLoader.h"

#include <filesystem>

#include "engine/content/ComponentRegistry.h"
#include "engine/core/Log.h"

namespace eng {

namespace {
const char* const kObjectMembers[] = {"name", "active", "layer", "position", "rotation", "scale", "components",
                                      "children"};

bool KnownObjectMember(const std::string& key) {
    for (const char* m : kObjectMembers)
        if (key == m) return true;
    return false;
}
}  // namespace

GameObject* SceneLoader::Build(World& world, const Json& j, GameObject* parent, LoadContext& ctx,
                               const std::string& where) {
    if (!j.is_object()) {
        ctx.Error(where, "an object must be a JSON object");
        return nullptr;
    }
    std::string name = j.value("name", std::string("Object"));
    if (!j.value("name", Json()).is_string()) ctx.Error(where, "\"name\" must be a string");
    std::string path = where.empty() ? name : where + "/" + name;
    GameObject& o = world.CreateUnconstructed(name, parent);

    for (auto it = j.begin(); it != j.end(); ++it)
        if (!KnownObjectMember(it.key())) ctx.Error(path, "unknown object member \"" + it.key() + "\"");

    Fields f(j, ctx, path);
    bool active = true;
    int layer = 0;
    Vec3 position, rotation, scale{1, 1, 1};
    f.Field("active", active);
    f.Field("layer", layer);
    f.Field("position", position);
    f.Field("rotation", rotation);
    f.Field("scale", scale);
    if (layer < 0 || layer > 31) {
        ctx.Error(path, "layer must be 0 to 31");
        layer = 0;
    }
    o.SetActive(active);
    o.SetLayer(layer);
    Transform& t = o.GetTransform();
    t.SetLocalPosition(position);
    t.SetLocalEulerAngles(rotation);
    t.SetLocalScale(scale);

    if (auto it = j.find("components"); it != j.end()) {
        if (!it->is_array()) ctx.Error(path, "\"components\" must be an array");
        else
            for (const Json& cj : *it) {
                if (!cj.is_object() || !cj.contains("type") || !cj["type"].is_string()) {
                    ctx.Error(path, "a component needs a \"type\"");
                    continue;
                }
                std::string type = cj["type"].get<std::string>();
                std::unique_ptr<Component> c = ComponentRegistry::Make(type);
                if (!c) {
                    ctx.Error(path, "unknown component type \"" + type + "\"");
                    continue;
                }
                Component& added = o.Attach(std::move(c));
                Fields cf(cj, ctx, path + " " + type);
                cf.Field("type", type);
                bool enabled = true;
                cf.Field("enabled", enabled);
                added.SetEnabled(enabled);
                added.Visit(cf);
                cf.ReportUnknown();
            }
    }
    if (auto it = j.find("children"); it != j.end()) {
        if (!it->is_array()) ctx.Error(path, "\"children\" must be an array");
        else
            for (const Json& child : *it) Build(world, child, &o, ctx, path);
    }
    return &o;
}

bool SceneLoader::LoadScene(World& world, const std::string& relative) {
    LoadContext ctx(relative);
    auto json = Content::ReadJson(relative, ctx);
    if (!json) {
        ctx.LogErrors();
        return false;
    }
    return LoadSceneJson(world, *json, relative);
}

bool SceneLoader::LoadSceneJson(World& world, const Json& scene, const std::string& name) {
    LoadContext ctx(name);
    if (!scene.is_object() || !scene.contains("objects") || !scene["objects"].is_array()) {
        ctx.Error("", "a scene is {\"objects\": [...]}");
        ctx.LogErrors();
        return false;
    }
    for (auto it = scene.begin(); it != scene.end(); ++it)
        if (it.key() != "objects") ctx.Error("", "unknown scene member \"" + it.key() + "\"");
    std::vector<GameObject*> roots;
    for (const Json& o : scene["objects"])
        if (GameObject* r = Build(world, o, nullptr, ctx, "")) roots.push_back(r);
    ctx.roots = roots;
    ctx.ResolvePending();
    ctx.LogErrors();
    std::vector<Ref<GameObject>> refs(roots.begin(), roots.end());
    for (auto& r : refs)
        if (r) world.FinishConstruction(*r);
    return true;
}

GameObject* SceneLoader::Instantiate(const Prefab& prefab, GameObject* parent) {
    return InstantiateAt(prefab, std::nullopt, parent);
}

GameObject* SceneLoader::Instantiate(const Prefab& prefab, Vec3 position, GameObject* parent) {
    return InstantiateAt(prefab, position, parent);
}

GameObject* SceneLoader::InstantiateAt(const Prefab& prefab, std::optional<Vec3> position, GameObject* parent) {
    World* world = World::Current();
    LoadContext ctx(prefab.path);
    GameObject* root = Build(*world, prefab.tree, parent, ctx, "");
    if (!root) {
        ctx.LogErrors();
        return nullptr;
    }
    if (position) root->GetTransform().SetPosition(*position);
    ctx.roots = {root};
    ctx.ResolvePending();
    ctx.LogErrors();
    Ref<GameObject> ref(root);
    world->FinishConstruction(*root);
    return ref.Get();
}

std::vector<std::string> SceneLoader::Check(const Json& json, const std::string& name, bool isScene) {
    // A scratch world: objects are built and their references resolved, but no callback runs.
    World scratch;
    LoadContext ctx(name);
    if (isScene) {
        if (!json.is_object() || !json.contains("objects") || !json["objects"].is_array()) {
            ctx.Error("", "a scene is {\"objects\": [...]}");
        } else {
            for (const Json& o : json["objects"])
                if (GameObject* r = Build(scratch, o, nullptr, ctx, "")) ctx.roots.push_back(r);
        }
    } else if (GameObject* r = Build(scratch, json, nullptr, ctx, "")) {
        ctx.roots.push_back(r);
    }
    ctx.ResolvePending();
    return ctx.Errors();
}

std::vector<std::string> ValidateContent(const std::string& root) {
    namespace fs = std::filesystem;
    std::vector<std::string> problems;
    std::string oldRoot = Content::Root();
    Content::SetRoot(root);
    auto walk = [&](const std::string& folder, auto&& check) {
        fs::path dir = fs::path(root) / folder;
        std::error_code ec;
        if (!fs::is_directory(dir, ec)) return;
        std::vector<fs::path> files;
        for (auto& e : fs::recursive_directory_iterator(dir, ec))
            if (e.is_regular_file() && e.path().extension() == ".json") files.push_back(e.path());
        std::sort(files.begin(), files.end());
        for (auto& p : files) check(fs::relative(p, root).generic_string());
    };
    auto checkTree = [&](bool isScene) {
        return [&, isScene](const std::string& rel) {
            LoadContext ctx(rel);
            auto json = Content::ReadJson(rel, ctx);
            for (auto& e : ctx.Errors()) problems.push_back(e);
            if (!json) return;
            for (auto& e : SceneLoader::Check(*json, rel, isScene)) problems.push_back(e);
        };
    };
    walk("scenes", checkTree(true));
    walk("templates", checkTree(false));
    walk("data", [&](const std::string& rel) {
        LogCapture capture;
        Assets::LoadDataAny(rel, nullptr);
        for (auto& e : capture.Errors()) problems.push_back(e);
    });
    Content::SetRoot(oldRoot);
    return problems;
}

}  // namespace eng
