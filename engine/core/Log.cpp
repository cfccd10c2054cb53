// The log file is a plain descriptor opened without following a link, so a link planted at its
// name cannot send our lines into another file. Lines may come from the storage writer thread too.
#include "engine/core/Log.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iostream>
#include <mutex>

namespace eng {
namespace {
LogCapture* g_capture = nullptr;
int g_file = -1;
bool g_echo = true;
std::recursive_mutex g_mutex;

void WriteAll(int fd, const std::string& bytes) {
    const char* data = bytes.data();
    size_t size = bytes.size();
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;  // a full disk loses log lines, never the game
        data += n;
        size -= static_cast<size_t>(n);
    }
}

void CloseLocked() {
    if (g_file >= 0) ::close(g_file);
    g_file = -1;
}
}  // namespace

void WriteLogLine(LogLevel level, std::string_view text) {
    const char* tag = level == LogLevel::Error ? "[error] " : "[info] ";
    std::lock_guard lock(g_mutex);
    if (g_echo) {
        std::cerr << tag << text << '\n';
    }
    if (g_file >= 0) {
        WriteAll(g_file, tag + std::string(text) + '\n');
    }
    for (LogCapture* c = g_capture; c; c = c->outer) {
        c->lines.push_back({level, std::string(text)});
    }
}

namespace Log {
void Info(std::string_view text) { WriteLogLine(LogLevel::Info, text); }
void Error(std::string_view text) { WriteLogLine(LogLevel::Error, text); }
void OpenFile(const std::string& path) {
    std::lock_guard lock(g_mutex);
    CloseLocked();
    const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        const std::string why = errno == ELOOP ? "it is a symbolic link" : std::strerror(errno);
        Error("Could not open the log file " + path + " (" + why + "); logging to stderr only");
        return;
    }
    g_file = fd;
}
void CloseFile() {
    std::lock_guard lock(g_mutex);
    CloseLocked();
}
void SetEcho(bool echo) {
    std::lock_guard lock(g_mutex);
    g_echo = echo;
}
}  // namespace Log

LogCapture::LogCapture() {
    std::lock_guard lock(g_mutex);
    outer = g_capture;
    g_capture = this;
}

LogCapture::~LogCapture() {
    // Captures are stack-scoped, so the innermost is always the one going away.
    std::lock_guard lock(g_mutex);
    g_capture = outer;
}
std::vector<std::string> LogCapture::Errors() const {
    std::lock_guard lock(g_mutex);
    std::vector<std::string> out;
    for (const auto& l : lines)
        if (l.level == LogLevel::Error) out.push_back(l.text);
    return out;
}

std::vector<std::string> LogCapture::Infos() const {
    std::lock_guard lock(g_mutex);
    std::vector<std::string> out;
    for (const auto& l : lines)
        if (l.level == LogLevel::Info) out.push_back(l.text);
    return out;
}

bool LogCapture::Contains(std::string_view fragment) const {
    std::lock_guard lock(g_mutex);
    for (const auto& l : lines)
        if (l.text.find(fragment) != std::string::npos) return true;
    return false;
}

}  // namespace eng
