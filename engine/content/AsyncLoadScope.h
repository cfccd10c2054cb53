// What an asynchronous load gathers while it hands its asset over on the main thread: files
// the worker already parsed (Content::ReadJson takes them from here instead of the disk), and
// the assets the handed-over one names (each AssetRef read meanwhile starts its own background
// read, so a sound's clips are decoded on the worker too). Active for one call at a time.
#pragma once
#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace eng {

// A content JSON file read and parsed off the main thread, or why it could not be.
struct ParsedJson {
    std::optional<nlohmann::json> json;
    std::string error;  // "cannot open the file", "not valid JSON: ..."
};

// One file read on the worker; handed over on the main thread once ready.
struct BackgroundRead {
    std::string path;
    std::atomic<bool> ready{false};
    std::function<void()> handOver;
};

class AsyncLoadScope {
public:
    // Reads started while this scope is active go to `reads`.
    explicit AsyncLoadScope(std::vector<std::shared_ptr<BackgroundRead>>& reads);
    ~AsyncLoadScope();
    AsyncLoadScope(const AsyncLoadScope&) = delete;
    AsyncLoadScope& operator=(const AsyncLoadScope&) = delete;

    // The scope of this thread's running hand-over, or null.
    static AsyncLoadScope* Current();

    void Offer(const std::string& relative, ParsedJson parsed) { offered[relative] = std::move(parsed); }
    std::optional<ParsedJson> TakeOffered(const std::string& relative);
    void Add(std::shared_ptr<BackgroundRead> read);
    bool Reading(const std::string& path) const;

private:
    std::vector<std::shared_ptr<BackgroundRead>>& reads;
    std::map<std::string, ParsedJson> offered;
    AsyncLoadScope* outer;
};

}  // namespace eng
