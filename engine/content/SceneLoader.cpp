/*
 * Turns scene JSON and built templates into live objects, and checks content without making any.
 * Loading first builds a Prototype, then instantiates it, and last calls FinishConstruction on the
 * roots, so callbacks start when the whole tree exists. Validation uses the same builder and keeps
 * just the errors.
 */
#include "engine/content/SceneLoader.h"

#include <filesystem>
#include <set>

#include "engine/content/PrototypeBuilder.h"
#include "engine/core/Log.h"

namespace eng {

namespace {
const char* const kGameScene = "scenes/game.json";
}  // namespace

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
    std::shared_ptr<Prototype> prototype = PrototypeBuilder::Build(scene, true, ctx);
    ctx.LogErrors();
    if (!prototype) return false;
    std::vector<GameObject*> roots = prototype->Instantiate(world, nullptr);
    // Callbacks run while finishing one root may destroy another, so the roots are held as Refs
    // and tested before use instead of as raw pointers.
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

// Needs a current world and a template that was built; otherwise the result is null.
GameObject* SceneLoader::InstantiateAt(const Prefab& prefab, std::optional<Vec3> position, GameObject* parent) {
    World* world = World::Current();
    const Prototype* prototype = prefab.Built();
    if (!world || !prototype) return nullptr;
    std::vector<GameObject*> roots = prototype->Instantiate(*world, parent);
    if (roots.empty()) return nullptr;
    GameObject* root = roots.front();
    // Set after parenting and before the callbacks run, so that they already see the requested
    // position.
    if (position) root->GetTransform().SetPosition(*position);
    Ref<GameObject> ref(root);
    world->FinishConstruction(*root);
    // Read back through the Ref, which gives null if a callback destroyed the new object.
    return ref.Get();
}

std::vector<std::string> SceneLoader::Check(const Json& json, const std::string& name, bool isScene) {
    LoadContext ctx(name);
    PrototypeBuilder::Build(json, isScene, ctx);
    return ctx.Errors();
}

std::vector<std::string> ValidateContent(const std::string& root) {
    namespace fs = std::filesystem;
    std::vector<std::string> problems;
    // The set drops repeats, while the vector keeps problems in the order they were found.
    std::set<std::string> seen;
    // A template placed in several files reports its own problems once.
    auto add = [&](const std::string& problem) {
        if (seen.insert(problem).second) problems.push_back(problem);
    };
    // The content root is shared state that every read below depends on, so the caller's value is
    // kept and put back at the end.
    std::string oldRoot = Content::Root();
    Content::SetRoot(root);
    if (!Content::Exists(kGameScene)) add(std::string(kGameScene) + ": the game scene is missing");
    auto walk = [&](const std::string& folder, auto&& check) {
        fs::path dir = fs::path(root) / folder;
        std::error_code ec;
        if (!fs::is_directory(dir, ec)) return;
        std::vector<fs::path> files;
        for (auto& e : fs::recursive_directory_iterator(dir, ec))
            if (e.is_regular_file() && e.path().extension() == ".json") files.push_back(e.path());
        // Directory order is unspecified; sorting makes the report come out in the same order on
        // each run.
        std::sort(files.begin(), files.end());
        for (auto& p : files) check(fs::relative(p, root).generic_string());
    };
    auto checkTree = [&](bool isScene) {
        // isScene is copied because the returned lambda outlives this call's parameter.
        return [&, isScene](const std::string& rel) {
            LoadContext ctx(rel);
            auto json = Content::ReadJson(rel, ctx);
            for (auto& e : ctx.Errors()) add(e);
            if (!json) return;
            for (auto& e : SceneLoader::Check(*json, rel, isScene)) add(e);
        };
    };
    walk("scenes", checkTree(true));
    walk("templates", checkTree(false));
    walk("data", [&](const std::string& rel) {
        // Data assets report their problems through the log, so the log is captured around each
        // load to collect them.
        LogCapture capture;
        Assets::LoadDataAny(rel, nullptr);
        for (auto& e : capture.Errors()) add(e);
    });
    Content::SetRoot(oldRoot);
    return problems;
}

}  // namespace eng
