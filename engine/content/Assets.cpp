#include "engine/content/Assets.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/content/LoadWorker.h"

namespace eng {

namespace {
std::string& RootPath() {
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
    Assets::ClearCache();
}

std::string Content::FileOf(const std::string& relative) { return RootPath() + "/" + relative; }

bool Content::Exists(const std::string& relative) {
    std::error_code ec;
    return std::filesystem::is_regular_file(FileOf(relative), ec);
}

ParsedJson Content::ParseFile(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return {std::nullopt, "cannot open the file"};
    std::stringstream ss;
    ss << in.rdbuf();
    try {
        return {Json::parse(ss.str()), {}};
    } catch (const Json::exception& e) {
        return {std::nullopt, std::string("not valid JSON: ") + e.what()};
    }
}

std::optional<Json> Content::ReadJson(const std::string& relative, LoadContext& context) {
    std::optional<ParsedJson> offered;
    if (AsyncLoadScope* scope = AsyncLoadScope::Current()) offered = scope->TakeOffered(relative);
    ParsedJson parsed = offered ? std::move(*offered) : ParseFile(FileOf(relative));
    if (!parsed.json) context.Error("", parsed.error);
    return std::move(parsed.json);
}

std::shared_ptr<DataAsset> Assets::LoadDataAny(const std::string& relative, const std::type_info* expected) {
    auto& cache = DataCache();
    if (auto it = cache.find(relative); it != cache.end()) return it->second;
    LoadContext ctx(relative);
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
    ctx.LogErrors();
    if (asset) cache[relative] = asset;
    return asset;
}

std::shared_ptr<Prefab> Assets::LoadPrefab(const std::string& relative) {
    auto& cache = PrefabCache();
    if (auto it = cache.find(relative); it != cache.end()) return it->second;
    LoadContext ctx(relative);
    auto json = Content::ReadJson(relative, ctx);
    if (json && !json->is_object()) {
        ctx.Error("", "a template is one object");
        json.reset();
    }
    ctx.LogErrors();
    if (!json) return nullptr;
    auto prefab = std::make_shared<Prefab>(Prefab{relative, std::move(*json)});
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
        if (AsyncLoadScope* scope = AsyncLoadScope::Current()) scope->Offer(relative, std::move(*parsed));
        load();
    };
    LoadWorker::Run([file = Content::FileOf(relative), parsed, done = read] {
        *parsed = Content::ParseFile(file);
        done->ready.store(true, std::memory_order_release);
    });
    return read;
}

void Assets::ClearCache() {
    DataCache().clear();
    PrefabCache().clear();
}

}  // namespace eng
