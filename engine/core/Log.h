// The engine log: information and error lines, UTF-8, to stderr and to a log file in the data
// directory, from any thread. Tests install a LogCapture to read what was written.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace eng {

enum class LogLevel { Info, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

namespace Log {
void Info(std::string_view text);
void Error(std::string_view text);
// Opens (appends to) the log file; until then lines go to stderr only. A symbolic link at path
// is refused with an error line, and lines keep going to stderr only.
void OpenFile(const std::string& path);
void CloseFile();
// Mutes stderr (tests keep their output readable); captures and the file still get every line.
void SetEcho(bool echo);
}  // namespace Log

// While alive, every line written is also kept here. Captures nest; the innermost sees all.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& Lines() const { return lines; }
    std::vector<std::string> Errors() const;
    std::vector<std::string> Infos() const;
    bool Contains(std::string_view fragment) const;
    void Clear() { lines.clear(); }

private:
    friend void WriteLogLine(LogLevel, std::string_view);
    std::vector<LogLine> lines;
    LogCapture* outer = nullptr;
};

void WriteLogLine(LogLevel level, std::string_view text);

}  // namespace eng
