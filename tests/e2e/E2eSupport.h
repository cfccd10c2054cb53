// Runs the real executable for end-to-end tests and reads what it leaves in its data directory.
#pragma once
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

namespace e2e {

// A fresh data directory, removed again when the test is done with it.
class TempDir {
public:
    explicit TempDir(const std::string& name)
        : dir(std::filesystem::temp_directory_path() / ("swarm-e2e-" + std::to_string(::getpid()) + "-" + name)) {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    operator const std::filesystem::path&() const { return dir; }
    std::filesystem::path operator/(const std::string& name) const { return dir / name; }
    std::string string() const { return dir.string(); }

private:
    std::filesystem::path dir;
};

inline TempDir FreshDir(const std::string& name) { return TempDir(name); }

// Runs swarmhold with the arguments; returns its exit status. Output goes to dir/output.txt.
inline int Run(const std::filesystem::path& dir, const std::string& args) {
    std::string cmd = std::string("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '") + SWARMHOLD_EXE +
                      "' --headless --data-dir '" + dir.string() + "' " + args + " > '" +
                      (dir / "output.txt").string() + "' 2>&1";
    int status = std::system(cmd.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

inline std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

inline nlohmann::json Store(const std::filesystem::path& dir) {
    return nlohmann::json::parse(ReadFile(dir / "store.json"));
}

inline nlohmann::json Profile(const std::filesystem::path& dir) {
    return nlohmann::json::parse(Store(dir)["strings"]["player_data"].get<std::string>());
}

}  // namespace e2e
