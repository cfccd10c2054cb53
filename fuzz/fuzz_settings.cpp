// The settings overlay (settings.json in the data directory): never crashes, every string member
// it holds is what Get returns, and no line logged shows a value.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/storage/Settings.h"

namespace {

namespace fs = std::filesystem;

fs::path RootPath() { return fs::temp_directory_path() / ("swarm-fuzz-settings-" + std::to_string(getpid())); }

// Made on the first run and removed at exit.
const fs::path& Root() {
    static const fs::path root = [] {
        fs::path dir = RootPath();
        fs::create_directories(dir / "data");
        std::ofstream(dir / "content.json") << "{}";
        eng::Log::SetEcho(false);
        std::atexit([] {
            std::error_code ec;
            fs::remove_all(RootPath(), ec);
        });
        return dir;
    }();
    return root;
}

// A value may show in a line only where it is also part of a key or of the file's name.
bool LoggedOnlyAsName(const std::string& value, const nlohmann::json& doc, const eng::LogCapture& log) {
    if (value.size() < 8 || Root().string().find(value) != std::string::npos) return true;
    for (const auto& [key, v] : doc.items())
        if (key.find(value) != std::string::npos) return true;
    for (const auto& line : log.Lines())
        if (line.text.find(value) != std::string::npos) return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fs::path& root = Root();
    {
        std::ofstream out(root / "data" / "settings.json", std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    eng::LogCapture log;
    const eng::Settings settings((root / "content.json").string(), (root / "data").string());

    nlohmann::json doc;
    try {
        doc = nlohmann::json::parse(data, data + size);
    } catch (const nlohmann::json::exception&) {
        return 0;  // the reader said so in a line; nothing of it applies
    }
    if (!doc.is_object()) return 0;
    for (const auto& [key, v] : doc.items()) {
        if (!v.is_string()) continue;
        const std::string& value = v.get_ref<const std::string&>();
        if (settings.Get(key, value + "?") != value) __builtin_trap();
        if (!LoggedOnlyAsName(value, doc, log)) __builtin_trap();
    }
    return 0;
}
