#include "engine/content/LoadContext.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace eng {

void LoadContext::Error(const std::string& where, const std::string& message) {
    errors.push_back(file + ": " + (where.empty() ? "" : where + ": ") + message);
}

void LoadContext::LogErrors() const {
    for (const auto& e : errors) Log::Error(e);
}

GameObject* LoadContext::Find(const std::string& path) const {
    size_t slash = path.find('/');
    std::string first = path.substr(0, slash);
    for (GameObject* r : roots) {
        if (!r || r->Name() != first) continue;
        if (slash == std::string::npos) return r;
        if (Transform* t = r->GetTransform().Find(path.substr(slash + 1))) return &t->GetGameObject();
    }
    return nullptr;
}

void LoadContext::ResolvePending() {
    auto list = std::move(pending);
    pending.clear();
    for (auto& f : list) f();
}

}  // namespace eng
