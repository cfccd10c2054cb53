#include "engine/core/TimerQueue.h"

#include <algorithm>
#include <queue>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace eng {

namespace {
constexpr double kTimeSlack = 1e-6;
}

void TimerQueue::Schedule(Component& owner, const std::string& name, std::function<void()> fn, float delay,
                          float period, bool repeating) {
    if (repeating && period <= 0) repeating = false;  // never spin
    calls.push_back(Call{nextSeq++, &owner, owner.Id(), name, std::move(fn), clock.time + std::max(0.0f, delay),
                         period, repeating});
}

void TimerQueue::Cancel(const Component& owner, const std::string& name) {
    for (auto& c : calls)
        if (c.owner == &owner && c.ownerId == owner.Id() && c.name == name) c.cancelled = true;
}

void TimerQueue::CancelAll(const Component& owner) {
    for (auto& c : calls)
        if (c.owner == &owner && c.ownerId == owner.Id()) c.cancelled = true;
}

bool TimerQueue::IsScheduled(const Component& owner, const std::string& name) const {
    for (auto& c : calls)
        if (!c.cancelled && c.owner == &owner && c.ownerId == owner.Id() && c.name == name) return true;
    return false;
}

void TimerQueue::RunDue() {
    const double now = clock.time + kTimeSlack;
    const uint64_t limit = nextSeq;
    struct Later {
        bool operator()(const std::tuple<double, uint64_t, size_t>& a, const std::tuple<double, uint64_t, size_t>& b) const {
            return std::tie(std::get<0>(a), std::get<1>(a)) > std::tie(std::get<0>(b), std::get<1>(b));
        }
    };
    std::priority_queue<std::tuple<double, uint64_t, size_t>, std::vector<std::tuple<double, uint64_t, size_t>>, Later> due;
    for (size_t i = 0; i < calls.size(); ++i)
        if (!calls[i].cancelled && calls[i].seq < limit && calls[i].due <= now) due.emplace(calls[i].due, calls[i].seq, i);

    while (!due.empty()) {
        auto [when, seq, index] = due.top();
        due.pop();
        Call& call = calls[index];
        if (call.cancelled || call.due != when) continue;
        if (!Object::Resolve(call.ownerId)) {
            call.cancelled = true;
            continue;
        }
        std::function<void()> fn = call.fn;
        Component* owner = call.owner;
        std::string name = call.name;
        if (call.repeating) {
            call.due += call.period;
            if (call.due <= now) due.emplace(call.due, call.seq, index);
        } else {
            call.cancelled = true;
        }
        try {
            fn();
        } catch (const std::exception& e) {
            Log::Error("Timed call '" + name + "' of " + owner->TypeName() + " failed: " + e.what());
        }
        // `calls` may have grown inside fn; indices stay valid, references do not.
    }
    std::erase_if(calls, [](const Call& c) { return c.cancelled; });
}

}  // namespace eng
