/*
 * Connects co_await to the scheduler of the current world. Each await_suspend here records in the
 * routine's state what it waits for, or hands that to the scheduler, which resumes the coroutine
 * later. The current world is dereferenced unchecked, so one must exist whenever a routine waits.
 */
#include "engine/core/Routine.h"

#include <memory_resource>

#include "engine/core/RoutineScheduler.h"
#include "engine/core/World.h"

namespace eng {
namespace {
RoutineScheduler& Scheduler() { return World::Current()->Routines(); }

// Never destroyed: a frame may be freed during static destruction.
std::pmr::memory_resource& FramePool() {
    static auto* pool = new std::pmr::synchronized_pool_resource();
    return *pool;
}
}  // namespace

void* Routine::promise_type::operator new(std::size_t size) { return FramePool().allocate(size); }

// The size must be the one given to allocate, as the pool relies on it to return the block.
void Routine::promise_type::operator delete(void* frame, std::size_t size) noexcept {
    FramePool().deallocate(frame, size);
}

bool Routine::ChildAwaiter::await_suspend(Handle parent) { return Scheduler().StartChild(parent, *this); }

void Routine::ChildAwaiter::await_resume() {
    // The scheduler's Finish stores a child's exception here; the exchange empties the slot as the
    // exception passes to the parent.
    if (error) std::rethrow_exception(std::exchange(error, nullptr));
}

void WaitForSeconds::await_suspend(Routine::Handle h) const {
    auto& sch = Scheduler();
    // Written as a negation so that NaN also becomes a one-frame wait.
    if (!(seconds > 0)) {
        sch.SetWait(h, WaitKind::NextFrame);
        return;
    }
    sch.SetWait(h, clock == ClockKind::Real ? WaitKind::RealSeconds : WaitKind::GameSeconds);
    h.promise().state->until = sch.GetClock().Now(clock) + seconds;
}

void NextFrame::await_suspend(Routine::Handle h) const { Scheduler().SetWait(h, WaitKind::NextFrame); }

void EndOfFrame::await_suspend(Routine::Handle h) const { Scheduler().SetWait(h, WaitKind::EndOfFrame); }

void WaitUntil::await_suspend(Routine::Handle h) const {
    Scheduler().SetWait(h, WaitKind::Until);
    h.promise().state->predicate = predicate;
}

// A null or ended target is not running, so the waiter goes on without suspending.
bool WaitFor::await_ready() const noexcept { return !Scheduler().IsRunning(target); }

void WaitFor::await_suspend(Routine::Handle h) const { Scheduler().WaitOn(h, target.id); }

void WaitAsync::await_suspend(Routine::Handle h) const {
    Scheduler().SetWait(h, WaitKind::Async);
    h.promise().state->op = op;
}

}  // namespace eng
