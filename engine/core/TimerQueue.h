// Named timed calls of components, on the clock each names (game time unless asked), on an
// anchored schedule (next due = previous due + period). A repeating call with a period <= 0 runs
// once and stops: it never spins. Calls wait in a queue ordered by due time per clock, and are
// indexed by owner, so a frame touches only the calls that are due and deactivating an object
// touches only its own.
#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <memory_resource>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Time.h"

namespace eng {

class Component;

class TimerQueue {
public:
    explicit TimerQueue(Clock& clock) : clock(clock) {}

    void Schedule(Component& owner, const std::string& name, std::function<void()> fn, float delay, float period,
                  bool repeating, ClockKind on = ClockKind::Game);
    void Cancel(const Component& owner, const std::string& name);
    void CancelAll(const Component& owner);
    bool IsScheduled(const Component& owner, const std::string& name) const;
    void Clear();
    size_t Count() const { return live; }

    // Runs every call due by now, earliest first (game-time calls, then real-time ones); calls
    // added meanwhile wait for the next frame. What a call throws is logged, naming its owner.
    void RunDue();

private:
    struct Call {
        uint64_t seq = 0;  // 0: a free slot
        Component* owner = nullptr;
        ObjectId ownerId;
        std::string name;
        std::function<void()> fn;
        double due = 0;
        float period = 0;
        bool repeating = false;
        ClockKind clock = ClockKind::Game;
        uint32_t ownerPos = 0;  // its place in its owner's list of slots
    };
    // An entry of a clock's queue; stale once its slot's seq or due time changed.
    struct Due {
        double due;
        uint64_t seq;
        uint32_t slot;
    };
    static bool Later(const Due& a, const Due& b) { return a.due != b.due ? a.due > b.due : a.seq > b.seq; }
    static uint64_t Key(ObjectId id) { return (uint64_t(id.index) << 32) | id.generation; }
    void RunDue(ClockKind on, uint64_t limit);
    void Release(uint32_t slot);  // out of its owner's index, then Drop
    void Drop(uint32_t slot);     // stale at once; freed now or after RunDue
    void Free(uint32_t slot);
    std::pmr::vector<uint32_t>* OwnerSlots(const Component& owner);
    const std::pmr::vector<uint32_t>* OwnerSlots(const Component& owner) const;

    Clock& clock;
    std::deque<Call> calls;  // stable addresses: a running call's function stays put
    std::vector<uint32_t> freeSlots;
    std::vector<Due> queues[2];  // a min-heap per clock
    // The owner index's nodes and lists come from a pool that keeps freed blocks, so a steady
    // frame's timed calls allocate nothing.
    std::pmr::unsynchronized_pool_resource nodes;
    std::pmr::unordered_map<uint64_t, std::pmr::vector<uint32_t>> byOwner{&nodes};
    std::vector<Due> deferred;          // added during RunDue: pushed back after it
    std::vector<uint32_t> pendingFree;  // released during RunDue: freed after it
    uint64_t nextSeq = 1;
    size_t live = 0;
    bool running = false;
};

}  // namespace eng
