// State of one load of a scene, template or data asset: the file being read, the problems found
// (each naming the file and the field), and the references that wait until the whole tree is built.
#pragma once
#include <functional>
#include <string>
#include <vector>

namespace eng {

class GameObject;

class LoadContext {
public:
    explicit LoadContext(std::string file) : file(std::move(file)) {}

    const std::string& File() const { return file; }
    void Error(const std::string& where, const std::string& message);
    const std::vector<std::string>& Errors() const { return errors; }
    // Writes every error to the log.
    void LogErrors() const;

    // Objects that paths start from: the scene's roots, or the template's root.
    std::vector<GameObject*> roots;
    GameObject* Find(const std::string& path) const;

    void Defer(std::function<void()> resolve) { pending.push_back(std::move(resolve)); }
    void ResolvePending();

private:
    std::string file;
    std::vector<std::string> errors;
    std::vector<std::function<void()>> pending;
};

}  // namespace eng
