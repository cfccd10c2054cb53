// Runs routines for the world: resumes each one when its wait is over, in the order they were
// started. See Routine.h for the waits. Routines are indexed by owner (stopping a component's
// routines touches only those) and each knows the child it awaits (stopping it stops the child).
#pragma once
#include <memory>
#include <memory_resource>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"

namespace eng {

class Component;

enum class WaitKind { None, GameSeconds, RealSeconds, NextFrame, EndOfFrame, Until, Routine, Async };

struct RoutineState {
    uint32_t id = 0;
    Routine::Handle coroutine;
    Component* owner = nullptr;
    ObjectId ownerId;
    WaitKind wait = WaitKind::None;
    double until = 0;
    int64_t frame = 0;
    FramePhase phase = FramePhase::Outside;
    std::function<bool()> predicate;
    std::shared_ptr<AsyncOperation> op;
    std::vector<uint32_t> waiters;
    // Set on a child started by `co_await routine`: its error goes to that parent.
    Routine::ChildAwaiter* childAwaiter = nullptr;
    uint32_t awaitedChild = 0;  // the child this routine last awaited with `co_await routine`
    std::pmr::vector<RoutineState*>* ownerList = nullptr;  // its owner's entry of byOwner, while listed
    uint32_t ownerPos = 0;                            // its place there
    bool running = false;
    bool stopped = false;
    bool finished = false;
};

class RoutineScheduler {
public:
    explicit RoutineScheduler(Clock& clock) : clock(clock) {}
    ~RoutineScheduler();

    RoutineHandle Start(Component& owner, Routine routine);
    void Stop(RoutineHandle handle);
    void StopAll(const Component& owner);
    void StopEverything();
    bool IsRunning(RoutineHandle handle) const;
    size_t Count() const { return byId.size(); }

    // Resumes routines whose wait is over; `phase` is Routines or EndOfFrame.
    void Tick(FramePhase phase);

    // Called by the waits and awaiters.
    RoutineState* Find(uint32_t id) const;
    void SetWait(Routine::Handle h, WaitKind kind);
    bool StartChild(Routine::Handle parent, Routine::ChildAwaiter& awaiter);
    void WaitOn(Routine::Handle waiter, uint32_t target);
    Clock& GetClock() { return clock; }

private:
    RoutineState* Create(Component& owner, Routine::Handle h);
    void Resume(RoutineState& s);
    void Finish(RoutineState& s);
    void Kill(RoutineState& s);
    void ResumeWaiters(std::vector<uint32_t> waiters);
    bool Ready(const RoutineState& s, FramePhase phase) const;
    void Compact();
    void Unindex(RoutineState& s);
    void Unlist(uint64_t ownerKey);
    static uint64_t Key(ObjectId id) { return (uint64_t(id.index) << 32) | id.generation; }

    Clock& clock;
    std::vector<std::unique_ptr<RoutineState>> states;  // start order
    // The indexes' nodes and lists come from a pool that keeps freed blocks, so starting and
    // ending routines in a steady frame allocates nothing.
    std::pmr::unsynchronized_pool_resource nodes;
    std::pmr::unordered_map<uint32_t, RoutineState*> byId{&nodes};
    std::pmr::unordered_map<uint64_t, std::pmr::vector<RoutineState*>> byOwner{&nodes};  // the unfinished ones
    uint64_t lastKey = 0;
    std::pmr::vector<RoutineState*>* lastList = nullptr;  // byOwner's entry of lastKey, or null
    uint32_t nextId = 1;
    bool needsCompact = false;
    std::vector<std::unique_ptr<RoutineState>> spare;  // finished states, reused by Create
};

}  // namespace eng
