#include "engine/core/Log.h"

#include <cstdio>
#include <fstream>
#include <iostream>

namespace eng {
namespace {
LogCapture* g_capture = nullptr;
std::ofstream g_file;
bool g_echo = true;
}  // namespace

void WriteLogLine(LogLevel level, std::string_view text) {
    const char* tag = level == LogLevel::Error ? "[error] " : "[info] ";
    if (g_echo) {
        std::cerr << tag << text << '\n';
    }
    if (g_file.is_open()) {
        g_file << tag << text << '\n';
        g_file.flush();
    }
    for (LogCapture* c = g_capture; c; c = c->outer) {
        c->lines.push_back({level, std::string(text)});
    }
}

namespace Log {
void Info(std::string_view text) { WriteLogLine(LogLevel::Info, text); }
void Error(std::string_view text) { WriteLogLine(LogLevel::Error, text); }
void OpenFile(const std::string& path) {
    g_file.close();
    g_file.open(path, std::ios::app);
}
void CloseFile() { g_file.close(); }
void SetEcho(bool echo) { g_echo = echo; }
}  // namespace Log

LogCapture::LogCapture() : outer(g_capture) { g_capture = this; }

LogCapture::~LogCapture() {
    // Captures are stack-scoped, so the innermost is always the one going away.
    g_capture = outer;
}

std::vector<std::string> LogCapture::Errors() const {
    std::vector<std::string> out;
    for (const auto& l : lines)
        if (l.level == LogLevel::Error) out.push_back(l.text);
    return out;
}

std::vector<std::string> LogCapture::Infos() const {
    std::vector<std::string> out;
    for (const auto& l : lines)
        if (l.level == LogLevel::Info) out.push_back(l.text);
    return out;
}

bool LogCapture::Contains(std::string_view fragment) const {
    for (const auto& l : lines)
        if (l.text.find(fragment) != std::string::npos) return true;
    return false;
}

}  // namespace eng
