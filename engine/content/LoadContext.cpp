/*
 * Sends each problem to the outermost context's list, turns a file's slash-separated paths into
 * prototype indices, and runs the reference lookups that had to wait for the tree.
 */
#include "engine/content/LoadContext.h"

#include "engine/content/Prototype.h"
#include "engine/core/Log.h"

namespace eng {

void LoadContext::Error(const std::string& where, const std::string& message) {
    (sink ? sink->errors : errors).push_back(file + ": " + (where.empty() ? "" : where + ": ") + message);
}

void LoadContext::LogErrors() const {
    for (const auto& e : Errors()) Log::Error(e);
}

int LoadContext::Find(const std::string& path) const {
    if (!prototype) return -1;
    size_t slash = path.find('/');
    std::string first = path.substr(0, slash);
    for (size_t i = 0; i < roots.size() && i < rootNames.size(); ++i) {
        if (rootNames[i] != first) continue;
        if (slash == std::string::npos) return roots[i];
        if (int found = prototype->FindBelow(roots[i], path.substr(slash + 1)); found >= 0) return found;
    }
    return -1;
}

// Moving the list out first lets a callback defer more work without growing the vector being
// walked; such late additions stay pending until another call.
void LoadContext::ResolvePending() {
    auto list = std::move(pending);
    pending.clear();
    for (auto& f : list) f();
}

}  // namespace eng
