// Named timed calls of components, in game time, on an anchored schedule (next due = previous
// due + period). A repeating call with a period <= 0 runs once and stops: it never spins.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Time.h"

namespace eng {

class Component;

class TimerQueue {
public:
    explicit TimerQueue(Clock& clock) : clock(clock) {}

    void Schedule(Component& owner, const std::string& name, std::function<void()> fn, float delay, float period,
                  bool repeating);
    void Cancel(const Component& owner, const std::string& name);
    void CancelAll(const Component& owner);
    bool IsScheduled(const Component& owner, const std::string& name) const;
    void Clear() { calls.clear(); }
    size_t Count() const { return calls.size(); }

    // Runs every call due by now, earliest first; calls added meanwhile wait for the next frame.
    void RunDue();

private:
    struct Call {
        uint64_t seq;
        Component* owner;
        ObjectId ownerId;
        std::string name;
        std::function<void()> fn;
        double due;
        float period;
        bool repeating;
        bool cancelled = false;
    };
    Clock& clock;
    std::vector<Call> calls;
    uint64_t nextSeq = 1;
};

}  // namespace eng
