// The game's persistent data directory and the file operations the game needs on it: path
// joining, the file-name part of a path, an exists test, whole-file reads and atomic writes.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class DataDir {
public:
    // The override, else $XDG_DATA_HOME/swarmhold, else ~/.local/share/swarmhold; created when
    // missing (an error line says when that fails).
    static std::string Path();
    // --data-dir DIR. Empty goes back to the default.
    static void SetOverride(const std::string& dir);

    static std::string Join(std::string_view dir, std::string_view name);
    // The part after the last separator ("" for "a/b/").
    static std::string FileName(std::string_view path);
    // True for an existing regular file.
    static bool Exists(const std::string& path);

    // The whole regular file, or nothing when there is none or it cannot be read.
    static std::optional<std::string> ReadAll(const std::string& path);
    // Replaces path as a whole: a temporary file beside it (a new name, created exclusively and
    // never through a symbolic link), fsync, rename over path, fsync of the directory. A crash
    // at any moment leaves either the old or the new file. A file without write permission is
    // left as it is. TryWriteAtomic logs nothing and says what went wrong ("" when written);
    // WriteAtomic logs that as an error line.
    static std::string TryWriteAtomic(const std::string& path, std::string_view bytes);
    static bool WriteAtomic(const std::string& path, std::string_view bytes);
    static bool WriteAtomic(const std::string& path, const std::vector<uint8_t>& bytes);
    // Every temporary of path starts with this; a stray one is what a killed write leaves.
    static std::string TemporaryPrefixFor(const std::string& path);
    // Deletes stray temporaries of path (regular files only). Only while no write of path runs.
    static void RemoveStrayTemporaries(const std::string& path);

    // A name beside path that no file has yet: path.broken-YYYYMMDD-HHMMSS, with -2, -3... added
    // when taken. Used to keep an unreadable file instead of overwriting it.
    static std::string KeptAsideName(const std::string& path);
    // Renames path to KeptAsideName(path); the new name, or nothing (logged) when that fails.
    static std::optional<std::string> KeepAside(const std::string& path);
};

}  // namespace eng
