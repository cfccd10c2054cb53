// Authored content under content/: the content root, data assets (JSON with a "type"), templates
// (prefabs) and asset references by path. Loaded content stays loaded for the run.
#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/content/DataRegistry.h"
#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/World.h"

namespace eng {

struct Content {
    static const std::string& Root();
    static void SetRoot(std::string root);
    // The file of a content-relative path ("templates/enemies/larva.json").
    static std::string FileOf(const std::string& relative);
    static bool Exists(const std::string& relative);
    // Parses a content JSON file; problems (missing, unreadable, malformed, nested deeper than
    // kMaxJsonDepth) go to `context`.
    static std::optional<Json> ReadJson(const std::string& relative, LoadContext& context);
    static std::optional<Json> ParseJson(const std::string& text, LoadContext& context);
    static constexpr int kMaxJsonDepth = 512;
};

class Prototype;

// A template: its JSON and, built from it once, the prototype that SceneLoader instantiates.
struct Prefab {
    Prefab(std::string path, Json tree) : path(std::move(path)), tree(std::move(tree)) {}
    std::string path;
    Json tree;
    std::string RootName() const;
    // Built on first use (its problems logged then), on the main thread; null when it cannot be.
    const Prototype* Built() const;

private:
    mutable std::shared_ptr<const Prototype> built;
    mutable bool tried = false;
};

// How each kind of asset loads from its content path. Layers specialize it for their assets
// (sprites, clips, ...); data assets and prefabs are handled here.
template <class T>
struct AssetLoader;

struct Assets {
    static std::shared_ptr<DataAsset> LoadDataAny(const std::string& relative, const std::type_info* expected);
    template <class T>
    static std::shared_ptr<T> LoadData(const std::string& relative) {
        return std::dynamic_pointer_cast<T>(LoadDataAny(relative, &typeid(T)));
    }
    // A template with its prototype built; problems are logged.
    static std::shared_ptr<Prefab> LoadPrefab(const std::string& relative);
    // The parsed template only (for placing it inside another); problems go to `context`.
    static std::shared_ptr<Prefab> ReadPrefab(const std::string& relative, LoadContext& context);
    // Forgets every cached asset (tests that rewrite content files).
    static void ClearCache();
};

template <class T>
    requires std::is_base_of_v<DataAsset, T>
struct AssetLoader<T> {
    static std::shared_ptr<T> Load(const std::string& path) { return Assets::LoadData<T>(path); }
};

template <>
struct AssetLoader<Prefab> {
    static std::shared_ptr<Prefab> Load(const std::string& path) { return Assets::LoadPrefab(path); }
};

// An authored reference to an asset by content path; loads on first use.
template <class T>
class AssetRef {
public:
    AssetRef() = default;
    explicit AssetRef(std::string p) : path(std::move(p)) {}
    const std::string& Path() const { return path; }
    bool Empty() const { return path.empty(); }
    std::shared_ptr<T> Get() const {
        if (!cached && !path.empty()) cached = AssetLoader<T>::Load(path);
        return cached;
    }
    T* operator->() const { return Get().get(); }
    explicit operator bool() const { return Get() != nullptr; }
    // Lets code and tests supply an asset without a file.
    void Set(std::shared_ptr<T> asset, std::string p = {}) {
        cached = std::move(asset);
        path = std::move(p);
    }

    static void ReadField(Fields& f, const Json& j, AssetRef& v) {
        if (j.is_null()) return void(v = AssetRef());
        if (!j.is_string()) return f.Error("expected a content path");
        v = AssetRef(j.get<std::string>());
        if (!v.path.empty() && !Content::Exists(v.path)) f.Error("no content file \"" + v.path + "\"");
    }

private:
    std::string path;
    mutable std::shared_ptr<T> cached;
};

// An asynchronous content load: done, fraction, success and the loaded object. It completes
// in a later frame than the one that asked for it.
template <class T>
class AssetLoad : public AsyncOperation {
public:
    explicit AssetLoad(std::string p) : path(std::move(p)), askedFrame(World::Current() ? Time::FrameCount() : 0) {}
    bool IsDone() const override {
        if (!done && (!World::Current() || Time::FrameCount() > askedFrame)) {
            result = AssetLoader<T>::Load(path);
            done = true;
        }
        return done;
    }
    float Progress() const override { return IsDone() ? 1.0f : 0.0f; }
    bool Succeeded() const override { return IsDone() && result != nullptr; }
    std::shared_ptr<T> Result() const { return IsDone() ? result : nullptr; }
    const std::string& Path() const { return path; }

private:
    std::string path;
    int64_t askedFrame;
    mutable bool done = false;
    mutable std::shared_ptr<T> result;
};

template <class T>
std::shared_ptr<AssetLoad<T>> LoadAsync(const std::string& path) {
    return std::make_shared<AssetLoad<T>>(path);
}

}  // namespace eng
