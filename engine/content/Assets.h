// Authored content under content/: the content root, data assets (JSON with a "type"), templates
// (prefabs) and asset references by path. Loaded content stays loaded for the run.
#pragma once
#include <algorithm>
#include <atomic>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/AsyncLoadScope.h"
#include "engine/content/DataRegistry.h"
#include "engine/content/LoadWorker.h"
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
    // kMaxJsonDepth) go to `context`. Inside an asynchronous load's hand-over, a file the worker
    // parsed is taken from there.
    static std::optional<Json> ReadJson(const std::string& relative, LoadContext& context);
    static std::optional<Json> ParseJson(const std::string& text, LoadContext& context);
    // Reads and parses a file with the same checks; safe on any thread (no log, no cache).
    static ParsedJson ParseFile(const std::string& file);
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
// (sprites, clips, ...); data assets and prefabs are handled here. A loader that can read in
// the background also has IsLoaded(path) and StartRead(path): the read runs on the LoadWorker
// and its hand-over on the main thread puts the asset where Load finds it.
template <class T>
struct AssetLoader;

template <class T>
concept ReadsInBackground = requires(const std::string& path) {
    { AssetLoader<T>::IsLoaded(path) } -> std::same_as<bool>;
    { AssetLoader<T>::StartRead(path) } -> std::same_as<std::shared_ptr<BackgroundRead>>;
};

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
    static bool IsDataLoaded(const std::string& relative);
    static bool IsPrefabLoaded(const std::string& relative);
    // Parses `relative` on the worker; the hand-over offers it to the running scope and calls
    // `load`, which takes it from there.
    static std::shared_ptr<BackgroundRead> StartJsonRead(const std::string& relative, std::function<void()> load);
    // Forgets every cached asset (tests that rewrite content files).
    static void ClearCache();
};

template <class T>
    requires std::is_base_of_v<DataAsset, T>
struct AssetLoader<T> {
    static std::shared_ptr<T> Load(const std::string& path) { return Assets::LoadData<T>(path); }
    static bool IsLoaded(const std::string& path) { return Assets::IsDataLoaded(path); }
    static std::shared_ptr<BackgroundRead> StartRead(const std::string& path) {
        return Assets::StartJsonRead(path, [path] { Assets::LoadData<T>(path); });
    }
};

template <>
struct AssetLoader<Prefab> {
    static std::shared_ptr<Prefab> Load(const std::string& path) { return Assets::LoadPrefab(path); }
    static bool IsLoaded(const std::string& path) { return Assets::IsPrefabLoaded(path); }
    static std::shared_ptr<BackgroundRead> StartRead(const std::string& path) {
        return Assets::StartJsonRead(path, [path] { Assets::LoadPrefab(path); });
    }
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
    // Points at another path, reusing this one's storage (animators change sprites every frame).
    void SetPath(const std::string& p) {
        if (p == path) return;
        path.assign(p);
        cached.reset();
    }
    // Lets code and tests supply an asset without a file.
    void Set(std::shared_ptr<T> asset, const std::string& p = {}) {
        cached = std::move(asset);
        path.assign(p);  // reuses the storage
    }

    static void ReadField(Fields& f, const Json& j, AssetRef& v) {
        if (j.is_null()) return void(v = AssetRef());
        if (!j.is_string()) return f.Error("expected a content path");
        v = AssetRef(j.get<std::string>());
        if (v.path.empty()) return;
        if (!Content::Exists(v.path)) return f.Error("no content file \"" + v.path + "\"");
        // Named by an asset being handed over: read it in the background too.
        if constexpr (ReadsInBackground<T>) {
            AsyncLoadScope* scope = AsyncLoadScope::Current();
            if (scope && !AssetLoader<T>::IsLoaded(v.path) && !scope->Reading(v.path)) scope->Add(AssetLoader<T>::StartRead(v.path));
        }
    }

private:
    std::string path;
    mutable std::shared_ptr<T> cached;
};

// An asynchronous content load: done, fraction, success and the loaded object. It completes
// in a later frame than the one that asked for it. Assets whose loader reads in the background
// are read and decoded on the LoadWorker, with the assets they name; each finished read is
// handed over on the main thread when the load is asked whether it is done, and the progress is
// the share of reads the worker has finished (in lockstep, see LoadWorker, a later frame waits
// for them). Other assets load when first asked, a frame on.
template <class T>
class AssetLoad : public AsyncOperation {
public:
    explicit AssetLoad(std::string p) : path(std::move(p)), askedFrame(World::Current() ? Time::FrameCount() : 0) {
        if constexpr (ReadsInBackground<T>)
            if (!path.empty() && !AssetLoader<T>::IsLoaded(path)) reads.push_back(AssetLoader<T>::StartRead(path));
    }
    bool IsDone() const override {
        if (done) return true;
        const bool laterFrame = LaterFrame();
        for (;;) {
            {
                AsyncLoadScope scope(reads);  // hand-overs may add reads
                while (handedOver < reads.size() && reads[handedOver]->ready.load(std::memory_order_acquire))
                    reads[handedOver++]->handOver();
            }
            if (handedOver == reads.size()) break;
            if (!laterFrame || !LoadWorker::Lockstep()) return false;
            LoadWorker::Drain();
        }
        if (!laterFrame) return false;
        if constexpr (ReadsInBackground<T>) {
            // A failed read was reported at its hand-over; it is not loaded again here.
            if (reads.empty() || AssetLoader<T>::IsLoaded(path)) result = AssetLoader<T>::Load(path);
        } else {
            result = AssetLoader<T>::Load(path);
        }
        reads.clear();
        done = true;
        return true;
    }
    float Progress() const override {
        if (IsDone()) return 1.0f;
        if (reads.empty()) return 0.0f;
        // In lockstep the worker's pace must not show: the asking frame reports what it had.
        if (LoadWorker::Lockstep() && !LaterFrame()) return shown;
        size_t finished = static_cast<size_t>(std::count_if(
            reads.begin(), reads.end(), [](const auto& r) { return r->ready.load(std::memory_order_acquire); }));
        shown = std::max(shown, 0.99f * static_cast<float>(finished) / static_cast<float>(reads.size()));
        return shown;
    }
    bool Succeeded() const override { return IsDone() && result != nullptr; }
    std::shared_ptr<T> Result() const { return IsDone() ? result : nullptr; }
    const std::string& Path() const { return path; }

private:
    bool LaterFrame() const { return !World::Current() || Time::FrameCount() > askedFrame; }

    std::string path;
    int64_t askedFrame;
    mutable std::vector<std::shared_ptr<BackgroundRead>> reads;  // this asset's first, then those it names
    mutable size_t handedOver = 0;
    mutable float shown = 0;  // never goes back when new reads join
    mutable bool done = false;
    mutable std::shared_ptr<T> result;
};

template <class T>
std::shared_ptr<AssetLoad<T>> LoadAsync(const std::string& path) {
    return std::make_shared<AssetLoad<T>>(path);
}

}  // namespace eng
