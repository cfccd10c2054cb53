/*
 * Turns JSON files into cached data assets and templates. Loads go through Content::ReadJson,
 * which takes a parse offered by the running AsyncLoadScope or else reads the file itself, and
 * problems gather in a LoadContext that the outer loader logs. Parsing touches neither caches nor
 * log and may run on the worker; the caches have no lock, so lookups and inserts belong on the
 * main thread. StartJsonRead joins the two halves: parse on the worker, then load at the
 * hand-over.
 */
#include "engine/content/Assets.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/content/LoadWorker.h"
#include "engine/content/PrototypeBuilder.h"

namespace eng {

namespace {
std::string& RootPath() {
    // Built on the first call, so the root is ready even for code that runs during static
    // initialization.
    static std::string root = std::string(SWARMHOLD_SOURCE_DIR) + "/content";
    return root;
}
std::map<std::string, std::shared_ptr<DataAsset>>& DataCache() {
    static std::map<std::string, std::shared_ptr<DataAsset>> cache;
    return cache;
}
std::map<std::string, std::shared_ptr<Prefab>>& PrefabCache() {
    static std::map<std::string, std::shared_ptr<Prefab>> cache;
    return cache;
}
}  // namespace

const std::string& Content::Root() { return RootPath(); }
void Content::SetRoot(std::string root) {
    RootPath() = std::move(root);
    // Cache keys are relative paths, so entries from the old root would otherwise answer for files
    // of the new one.
    Assets::ClearCache();
}

std::string Content::FileOf(const std::string& relative) { return RootPath() + "/" + relative; }

bool Content::Exists(const std::string& relative) {
    std::error_code ec;
    // With the error code, a file system failure gives false instead of an exception.
    return std::filesystem::is_regular_file(FileOf(relative), ec);
}

namespace {
// Deepest nesting of arrays and objects, counted up to `limit + 1` (copying or printing a value
// recurses once per level).
int NestingDepth(const std::string& text, int limit) {
    // Runs ahead of the parser and does not check that brackets match. Brackets inside strings are
    // skipped: {"a":[1,"]"]} reaches depth 2, as the quoted ] closes nothing.
    int depth = 0, deepest = 0;
    bool inString = false, escaped = false;
    for (char c : text) {
        if (inString) {
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
            if (deepest > limit) break;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
}

// Safe on any thread: no log, no cache.
ParsedJson ParseText(const std::string& text) {
    if (NestingDepth(text, Content::kMaxJsonDepth) > Content::kMaxJsonDepth)
        return {std::nullopt, "nested deeper than " + std::to_string(Content::kMaxJsonDepth) + " levels"};
    try {
        return {Json::parse(text), {}};
    } catch (const Json::exception& e) {
        // Malformed text, and numbers beyond a double's range.
        return {std::nullopt, std::string("not valid JSON: ") + e.what()};
    }
}
}  // namespace

ParsedJson Content::ParseFile(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return {std::nullopt, "cannot open the file"};
    std::stringstream ss;
    ss << in.rdbuf();
    return ParseText(ss.str());
}

std::optional<Json> Content::ParseJson(const std::string& text, LoadContext& context) {
    ParsedJson parsed = ParseText(text);
    if (!parsed.json) context.Error("", parsed.error);
    return std::move(parsed.json);
}

std::optional<Json> Content::ReadJson(const std::string& relative, LoadContext& context) {
    std::optional<ParsedJson> offered;
    if (AsyncLoadScope* scope = AsyncLoadScope::Current()) offered = scope->TakeOffered(relative);
    // An offered parse that failed is used as well, so its error is reported here and the file is
    // not read a second time.
    ParsedJson parsed = offered ? std::move(*offered) : ParseFile(FileOf(relative));
    if (!parsed.json) context.Error("", parsed.error);
    return std::move(parsed.json);
}

std::string Prefab::RootName() const {
    auto it = tree.is_object() ? tree.find("name") : tree.end();
    return it != tree.end() && it->is_string() ? it->get<std::string>() : std::string();
}

const Prototype* Prefab::Built() const {
    if (!tried) {
        // Set before building, so a template that fails is not built and logged again on each
        // call, and a call that comes back here during the build gets null instead of recursing.
        tried = true;
        LoadContext ctx(path);
        built = PrototypeBuilder::Build(tree, false, ctx);
        ctx.LogErrors();
    }
    return built.get();
}

namespace {
std::shared_ptr<DataAsset> ReadData(const std::string& relative, LoadContext& ctx) {
    std::shared_ptr<DataAsset> asset;
    if (auto json = Content::ReadJson(relative, ctx)) {
        if (!json->is_object() || !json->contains("type") || !(*json)["type"].is_string()) {
            ctx.Error("", "a data asset needs a \"type\"");
        } else {
            std::string type = (*json)["type"].get<std::string>();
            asset = DataRegistry::Make(type);
            if (!asset) {
                ctx.Error("type", "unknown data type \"" + type + "\"");
            } else {
                Fields f(*json, ctx, type);
                f.Field("type", type);
                asset->Visit(f);
                f.ReportUnknown();
                ctx.ResolvePending();
            }
        }
    }
    return asset;
}
}  // namespace

// The result may be of another type than the caller wants; LoadData casts it, so a mismatch gives
// null there while the asset stays cached.
std::shared_ptr<DataAsset> Assets::LoadDataAny(const std::string& relative, const std::type_info* expected) {
    auto& cache = DataCache();
    if (auto it = cache.find(relative); it != cache.end()) return it->second;
    LoadContext ctx(relative);
    std::shared_ptr<DataAsset> asset;
    try {
        asset = ReadData(relative, ctx);
    } catch (const std::exception& e) {
        ctx.Error("", std::string("cannot be read: ") + e.what());
        asset.reset();
    }
    ctx.LogErrors();
    // Failures are not cached, so the next load reads the file and reports its problems again. An
    // asset of a known type whose fields merely had errors is cached like any other.
    if (asset) cache[relative] = asset;
    return asset;
}

std::shared_ptr<Prefab> Assets::LoadPrefab(const std::string& relative) {
    LoadContext ctx(relative);
    std::shared_ptr<Prefab> prefab = ReadPrefab(relative, ctx);
    ctx.LogErrors();
    // Built logs through a context of its own. A template whose build fails stays in the cache, so
    // IsPrefabLoaded can be true while this returns null.
    return prefab && prefab->Built() ? prefab : nullptr;
}

std::shared_ptr<Prefab> Assets::ReadPrefab(const std::string& relative, LoadContext& ctx) {
    auto& cache = PrefabCache();
    if (auto it = cache.find(relative); it != cache.end()) return it->second;
    auto json = Content::ReadJson(relative, ctx);
    if (json && !json->is_object()) {
        ctx.Error("", "a template is one object");
        json.reset();
    }
    if (!json) return nullptr;
    auto prefab = std::make_shared<Prefab>(relative, std::move(*json));
    // Cached once parsed, before any prototype exists; LoadPrefab asks for that separately.
    cache[relative] = prefab;
    return prefab;
}

bool Assets::IsDataLoaded(const std::string& relative) { return DataCache().count(relative) > 0; }
bool Assets::IsPrefabLoaded(const std::string& relative) { return PrefabCache().count(relative) > 0; }

std::shared_ptr<BackgroundRead> Assets::StartJsonRead(const std::string& relative, std::function<void()> load) {
    auto read = std::make_shared<BackgroundRead>();
    read->path = relative;
    auto parsed = std::make_shared<ParsedJson>();
    read->handOver = [relative, parsed, load = std::move(load)] {
        // Moves the parse out, so a hand-over is good for one call. With no scope running, `load`
        // reads the file itself.
        if (AsyncLoadScope* scope = AsyncLoadScope::Current()) scope->Offer(relative, std::move(*parsed));
        load();
    };
    // The full path is worked out here, on the calling thread, so the worker never touches the
    // root that SetRoot may change. Capturing `read` keeps it alive until the worker is done, even
    // if the load that asked for it is gone.
    LoadWorker::Run([file = Content::FileOf(relative), parsed, done = read] {
        *parsed = Content::ParseFile(file);
        // The release store comes after the parse is written; a reader that sees `ready` with an
        // acquire load therefore sees the whole result.
        done->ready.store(true, std::memory_order_release);
    });
    return read;
}

void Assets::ClearCache() {
    // Only the caches let go: an AssetRef that already loaded its asset keeps using the old
    // object.
    DataCache().clear();
    PrefabCache().clear();
}

}  // namespace eng
