// The settings overlay (settings.json in the data directory): never crashes, every string member
// it holds is what Get returns, and the lines logged do not depend on the values.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <system_error>
#include <vector>

#include "engine/core/Log.h"
#include "engine/storage/Settings.h"

namespace {

namespace fs = std::filesystem;

// In memory where there is a memory file system: two file writes a run would make the disk the
// limit.
fs::path RootPath() {
    std::error_code ec;
    const fs::path base = fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
    return base / ("swarm-fuzz-settings-" + std::to_string(getpid()));
}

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

void WriteOverlay(const void* data, size_t size) {
    std::ofstream out(Root() / "data" / "settings.json", std::ios::binary | std::ios::trunc);
    out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
}

std::vector<std::string> LinesOf(const eng::LogCapture& log) {
    std::vector<std::string> out;
    for (const auto& line : log.Lines()) out.push_back(line.text);
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fs::path& root = Root();
    WriteOverlay(data, size);
    std::vector<std::string> lines;
    const eng::Settings settings = [&] {
        eng::LogCapture log;
        eng::Settings read((root / "content.json").string(), (root / "data").string());
        lines = LinesOf(log);
        return read;
    }();

    nlohmann::json doc;
    try {
        doc = nlohmann::json::parse(data, data + size);
    } catch (const nlohmann::json::exception&) {
        return 0;  // the reader said so in a line; nothing of it applies
    }
    if (!doc.is_object()) return 0;
    for (const auto& [key, v] : doc.items()) {
        if (v.is_string() && settings.Get(key, v.get<std::string>() + "?") != v.get<std::string>()) __builtin_trap();
    }
    // The same file with every value blanked must log the very same lines: none shows a value.
    nlohmann::json blank = doc;
    for (auto& member : blank.items())
        if (member.value().is_string()) member.value() = "v";
    const std::string blankText = blank.dump();
    WriteOverlay(blankText.data(), blankText.size());
    eng::LogCapture blankLog;
    const eng::Settings blanked((root / "content.json").string(), (root / "data").string());
    if (LinesOf(blankLog) != lines) __builtin_trap();
    return 0;
}
