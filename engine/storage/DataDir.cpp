// Paths go through std::filesystem; the durable, link-safe write needs POSIX open/fsync/rename.
#include "engine/storage/DataDir.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <system_error>

#include "engine/core/Log.h"

namespace eng {
namespace fs = std::filesystem;
namespace {

// Finds the data directory, reads whole files and replaces them in one step. Path takes the
// override when one is set, else a default from the environment. TryWriteAtomic writes a temporary
// beside the target, syncs it, renames it over the target and syncs the directory; both
// WriteAtomic forms add only the log line. RemoveStrayTemporaries clears temporaries that an
// interrupted write left behind, and KeepAside renames a file out of the way under an unused name.
std::string g_override;

fs::path DefaultPath() {
    // XDG says a relative XDG_DATA_HOME is to be ignored.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg && fs::path(xdg).is_absolute()) return fs::path(xdg) / "swarmhold";
    const char* home = std::getenv("HOME");
    if (home && *home) return fs::path(home) / ".local" / "share" / "swarmhold";
    return fs::current_path() / "swarmhold-data";
}

std::string Errno() { return std::strerror(errno); }

bool WriteFd(int fd, const char* data, size_t size) {
    // write may take only part: of 10 bytes 4 may go, and the next pass offers the other 6. A call
    // interrupted by a signal is repeated.
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

bool SyncDirectory(const fs::path& dir) {
    // A bare file name has an empty parent, which means the current directory.
    const int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

}  // namespace

std::string DataDir::Path() {
    const fs::path dir = g_override.empty() ? DefaultPath() : fs::path(g_override);
    std::error_code ec;
    fs::create_directories(dir, ec);
    // A failure is only logged; the path is returned all the same.
    if (ec) Log::Error("Could not create the data directory " + dir.string() + ": " + ec.message());
    return dir.string();
}

void DataDir::SetOverride(const std::string& dir) { g_override = dir; }

std::string DataDir::Join(std::string_view dir, std::string_view name) {
    return (fs::path(dir) / fs::path(name)).string();
}

std::string DataDir::FileName(std::string_view path) { return fs::path(path).filename().string(); }

bool DataDir::Exists(const std::string& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

std::optional<std::string> DataDir::ReadAll(const std::string& path) {
    if (!Exists(path)) return std::nullopt;  // a directory opens but reads as nothing
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream out;
    out << in.rdbuf();
    if (in.bad()) return std::nullopt;
    // An empty file gives an empty string, not nullopt.
    return std::move(out).str();
}

std::string DataDir::TemporaryPrefixFor(const std::string& path) { return path + ".tmp-"; }

// Must not run during a write to the same path, whose live temporary carries the prefix too.
void DataDir::RemoveStrayTemporaries(const std::string& path) {
    const fs::path target(path);
    const std::string prefix = TemporaryPrefixFor(target.filename().string());
    std::error_code ec;
    for (fs::directory_iterator it(target.parent_path().empty() ? fs::path(".") : target.parent_path(), ec), end;
         !ec && it != end; it.increment(ec)) {
        if (it->path().filename().string().rfind(prefix, 0) != 0) continue;
        std::error_code removeError;
        // symlink_status does not follow links, so a link with a matching name is left alone.
        if (it->symlink_status(removeError).type() == fs::file_type::regular) fs::remove(it->path(), removeError);
    }
}

std::string DataDir::TryWriteAtomic(const std::string& path, std::string_view bytes) {
    // Replacing a file that has no write permission would make it writable again: refuse.
    struct stat st {};
    // Mode bits are tested apart from access, which lets root write to a file of mode 0444. A
    // missing target passes, as lstat fails.
    if (::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
        ((st.st_mode & 0222) == 0 || ::access(path.c_str(), W_OK) != 0)) {
        return "it is read-only";
    }
    // A new name each time, created exclusively and never through a link, so nothing planted
    // beside the file can be written through and two writers never share a temporary.
    std::string tmp;
    int fd = -1;
    std::random_device random;
    for (int attempt = 0; fd < 0 && attempt < 16; ++attempt) {
        // Two numbers of eight hex digits each and the closing zero.
        char suffix[17];
        std::snprintf(suffix, sizeof suffix, "%08x%08x", random(), random());
        tmp = TemporaryPrefixFor(path) + suffix;
        fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        // Only a name already taken is worth another attempt; errors such as a full disk end the
        // loop.
        if (fd < 0 && errno != EEXIST && errno != ELOOP) break;
    }
    if (fd < 0) return "cannot create a temporary file beside it: " + Errno();
    // Synced before the rename, or a crash could leave the final name on incomplete data.
    bool ok = WriteFd(fd, bytes.data(), bytes.size()) && ::fsync(fd) == 0;
    // Read now, as close and unlink can change errno.
    std::string why = ok ? "" : Errno();
    if (::close(fd) != 0 && ok) {
        ok = false;
        why = Errno();
    }
    if (ok && ::rename(tmp.c_str(), path.c_str()) != 0) {
        ok = false;
        why = Errno();
    }
    // The target has not been replaced at this point, so its old content remains.
    if (!ok) {
        ::unlink(tmp.c_str());
        return why;
    }
    // The rename is durable only once the directory entry is on disk.
    if (!SyncDirectory(fs::path(path).parent_path())) return "the directory could not be synced: " + Errno();
    return "";
}

bool DataDir::WriteAtomic(const std::string& path, std::string_view bytes) {
    const std::string why = TryWriteAtomic(path, bytes);
    if (!why.empty()) Log::Error("Could not write " + path + ": " + why);
    return why.empty();
}

bool DataDir::WriteAtomic(const std::string& path, const std::vector<uint8_t>& bytes) {
    return WriteAtomic(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

std::string DataDir::KeptAsideName(const std::string& path) {
    const std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &tm);
    const std::string base = path + ".broken-" + stamp;
    std::string name = base;
    std::error_code ec;
    // symlink_status makes a dangling link count as taken too. The first name has no number; after
    // it come -2, -3 and so on.
    for (int n = 2; fs::exists(fs::symlink_status(name, ec)); ++n) name = base + "-" + std::to_string(n);
    return name;
}

// Both names share a directory, so the rename copies no data. On failure the file stays where it
// was.
std::optional<std::string> DataDir::KeepAside(const std::string& path) {
    const std::string aside = KeptAsideName(path);
    std::error_code ec;
    fs::rename(path, aside, ec);
    if (ec) {
        Log::Error("Could not keep " + path + " aside as " + aside + ": " + ec.message());
        return std::nullopt;
    }
    return aside;
}

}  // namespace eng
