/*
 * Keeps a per-thread chain of load scopes: constructing one makes it current and destroying it
 * restores the one before, so scopes must end in reverse order, on the thread that made them.
 */
#include "engine/content/AsyncLoadScope.h"

#include <algorithm>

namespace eng {

namespace {
thread_local AsyncLoadScope* current = nullptr;
}

AsyncLoadScope::AsyncLoadScope(std::vector<std::shared_ptr<BackgroundRead>>& reads) : reads(reads), outer(current) {
    current = this;
}

AsyncLoadScope::~AsyncLoadScope() { current = outer; }

AsyncLoadScope* AsyncLoadScope::Current() { return current; }

std::optional<ParsedJson> AsyncLoadScope::TakeOffered(const std::string& relative) {
    auto it = offered.find(relative);
    if (it == offered.end()) return std::nullopt;
    ParsedJson parsed = std::move(it->second);
    // Removed once taken, so a second request for the same path gets nullopt.
    offered.erase(it);
    return parsed;
}

void AsyncLoadScope::Add(std::shared_ptr<BackgroundRead> read) { reads.push_back(std::move(read)); }

bool AsyncLoadScope::Reading(const std::string& path) const {
    return std::any_of(reads.begin(), reads.end(), [&](const auto& r) { return r->path == path; });
}

}  // namespace eng
