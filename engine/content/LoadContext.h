// State of one load of a scene, template or data asset: the file being read, the problems found
// (each naming the file and the field), and the references that wait until the whole tree is built.
#pragma once
#include <functional>
#include <string>
#include <vector>

namespace eng {

class Prototype;

class LoadContext {
public:
    explicit LoadContext(std::string file) : file(std::move(file)) {}
    // A template placed inside another load: its own file, its problems kept with `placing`'s.
    LoadContext(std::string file, LoadContext& placing)
        : prototype(placing.prototype), file(std::move(file)), sink(placing.sink ? placing.sink : &placing) {}
    LoadContext(const LoadContext&) = delete;
    LoadContext& operator=(const LoadContext&) = delete;

    const std::string& File() const { return file; }
    void Error(const std::string& where, const std::string& message);
    const std::vector<std::string>& Errors() const { return sink ? sink->errors : errors; }
    // Writes every error to the log.
    void LogErrors() const;

    // The prototype being built, and the objects (indices in it) that this file's paths start
    // from, under the names this file gives them.
    Prototype* prototype = nullptr;
    std::vector<int> roots;
    std::vector<std::string> rootNames;
    // The object at a slash-separated path, or -1.
    int Find(const std::string& path) const;

    void Defer(std::function<void()> resolve) { pending.push_back(std::move(resolve)); }
    size_t PendingCount() const { return pending.size(); }
    void ResolvePending();

private:
    std::string file;
    LoadContext* sink = nullptr;
    std::vector<std::string> errors;
    std::vector<std::function<void()>> pending;
};

}  // namespace eng
