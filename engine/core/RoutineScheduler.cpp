/*
 * Owns the started coroutines and carries them from wait to wait. Start and StartChild register a
 * state through Create and resume it at once; the awaits record the next wait in that state, and
 * Tick resumes those whose wait is over. A routine ends in Finish when it returns or throws, or in
 * Kill when it is stopped; both destroy the frame and then wake its waiters. Ended states stay in
 * memory until Compact runs after the Tick loop, so references held further up the call stack
 * remain valid.
 */
#include "engine/core/RoutineScheduler.h"

#include <algorithm>
#include <exception>

#include "engine/core/CallbackGuard.h"
#include "engine/core/Component.h"

namespace eng {

namespace {
// Waits compare times with a little slack so that 66 frames of 1/60 s make 1.1 s.
constexpr double kTimeSlack = 1e-6;
}  // namespace

RoutineScheduler::~RoutineScheduler() { StopEverything(); }

RoutineState* RoutineScheduler::Create(Component& owner, Routine::Handle h) {
    std::unique_ptr<RoutineState> st;
    if (spare.empty()) {
        st = std::make_unique<RoutineState>();
    } else {
        st = std::move(spare.back());
        spare.pop_back();
        *st = RoutineState{};
    }
    st->id = nextId++;
    // 0 is the null handle, so the counter skips it on wrap-around.
    if (nextId == 0) nextId = 1;
    st->coroutine = h;
    st->owner = &owner;
    st->ownerId = owner.Id();
    // Set before the first resume, since the awaits find their state through the promise.
    h.promise().state = st.get();
    RoutineState* raw = st.get();
    byId[raw->id] = raw;
    // Map nodes stay put until erased, which only an empty list is. Routines come in bursts on
    // one component: its list is kept at hand.
    const uint64_t key = Key(raw->ownerId);
    if (!lastList || lastKey != key) {
        lastKey = key;
        lastList = &byOwner[key];
    }
    std::pmr::vector<RoutineState*>& mine = *lastList;
    raw->ownerList = &mine;
    raw->ownerPos = static_cast<uint32_t>(mine.size());
    mine.push_back(raw);
    states.push_back(std::move(st));
    return raw;
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
    Routine::Handle h = routine.Release();
    if (!h) return {};
    RoutineState* s = Create(owner, h);
    uint32_t id = s->id;
    Resume(*s);
    // The routine may end in this first run; the handle is still returned, and IsRunning then
    // reports false.
    return RoutineHandle{id};
}

RoutineState* RoutineScheduler::Find(uint32_t id) const {
    auto it = byId.find(id);
    return it == byId.end() ? nullptr : it->second;
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    RoutineState* s = Find(handle.id);
    return s && !s->finished;
}

void RoutineScheduler::Resume(RoutineState& s) {
    if (s.finished || s.running) return;
    s.running = true;
    s.wait = WaitKind::None;
    s.coroutine.resume();
    s.running = false;
    if (s.coroutine.done()) {
        Finish(s);
    } else if (s.stopped) {
        Kill(s);
    }
}

void RoutineScheduler::Finish(RoutineState& s) {
    std::exception_ptr error = s.coroutine.promise().error;
    if (error) {
        if (s.childAwaiter) {
            // The awaiter lives in the parent's frame, and its await_resume rethrows this when the
            // parent goes on.
            s.childAwaiter->error = error;
        } else {
            try {
                std::rethrow_exception(error);
            } catch (...) {
                LogCallbackFailure("Routine", DescribeOwner(s.ownerId));
            }
        }
    }
    s.finished = true;
    // Taken out, and the state unlisted, before anyone is woken: a resumed waiter can start or
    // stop routines and must find this one gone.
    std::vector<uint32_t> waiters = std::move(s.waiters);
    byId.erase(s.id);
    Unindex(s);
    s.coroutine.destroy();
    s.coroutine = {};
    needsCompact = true;
    ResumeWaiters(std::move(waiters));
}

void RoutineScheduler::Kill(RoutineState& s) {
    if (s.finished) return;
    if (s.running) {
        // Stopping itself: destroyed once its resume returns.
        s.stopped = true;
        return;
    }
    s.finished = true;
    std::vector<uint32_t> waiters = std::move(s.waiters);
    byId.erase(s.id);
    Unindex(s);
    // A child started by `co_await routine` dies with its parent.
    RoutineState* child = s.awaitedChild ? Find(s.awaitedChild) : nullptr;
    if (child && child->childAwaiter && !child->waiters.empty() && child->waiters.front() == s.id) {
        // The awaiter is in the parent's frame, which is destroyed below, and the emptied waiters
        // keep the child's Kill from looking for the parent.
        child->childAwaiter = nullptr;
        child->waiters.clear();
        Kill(*child);
    }
    // Destroying the frame runs the destructors of its locals, which can call back into the
    // scheduler, so the state is marked finished and unlisted first.
    Routine::Handle h = s.coroutine;
    s.coroutine = {};
    needsCompact = true;
    h.destroy();
    ResumeWaiters(std::move(waiters));
}

void RoutineScheduler::ResumeWaiters(std::vector<uint32_t> waiters) {
    for (uint32_t id : waiters) {
        // Looked up afresh because an earlier waiter may have stopped this one. A parent still
        // inside StartChild counts as running and is skipped: StartChild returns false and the
        // parent continues by itself.
        RoutineState* w = Find(id);
        if (w && w->wait == WaitKind::Routine && !w->running) Resume(*w);
    }
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    if (RoutineState* s = Find(handle.id)) Kill(*s);
}

void RoutineScheduler::Unindex(RoutineState& s) {
    std::pmr::vector<RoutineState*>* mine = std::exchange(s.ownerList, nullptr);
    if (!mine) return;  // never listed, or taken out by StopAll
    // Moves the last entry into the gap, so removal needs no search: taking A from A, B, C leaves
    // C, B.
    RoutineState* moved = mine->back();
    (*mine)[s.ownerPos] = moved;
    moved->ownerPos = s.ownerPos;
    mine->pop_back();
    if (mine->empty()) Unlist(Key(s.ownerId));
}

void RoutineScheduler::Unlist(uint64_t key) {
    if (lastKey == key) lastList = nullptr;
    byOwner.erase(key);
}

void RoutineScheduler::StopAll(const Component& owner) {
    auto it = byOwner.find(Key(owner.Id()));
    if (it == byOwner.end()) return;
    if (lastList == &it->second) lastList = nullptr;
    // Detached from the map, so a routine started on this owner during the kills goes into a new
    // list and cannot disturb the loops below.
    auto node = byOwner.extract(it);
    std::pmr::vector<RoutineState*>& mine = node.mapped();
    // In start order, as a scan of every routine would stop them. The states stay in memory until
    // the next Compact, so one that a Kill here ended already is only skipped.
    std::sort(mine.begin(), mine.end(), [](const RoutineState* a, const RoutineState* b) { return a->id < b->id; });
    for (RoutineState* s : mine) s->ownerList = nullptr;
    for (RoutineState* s : mine)
        if (!s->finished) Kill(*s);
}

void RoutineScheduler::StopEverything() {
    // Indexed, as a destructor may add states. With waiters and awaiter cleared, no parent is
    // woken or written to during the teardown.
    for (size_t i = 0; i < states.size(); ++i) {
        RoutineState& s = *states[i];
        if (!s.finished) {
            s.running = false;
            s.waiters.clear();
            s.childAwaiter = nullptr;
            Kill(s);
        }
    }
    states.clear();
    byId.clear();
    byOwner.clear();
    lastList = nullptr;
}

void RoutineScheduler::SetWait(Routine::Handle h, WaitKind kind) {
    RoutineState* s = h.promise().state;
    s->wait = kind;
    // Ready compares frame and phase with the clock, which stops a wait from ending in the same
    // phase that began it.
    s->frame = clock.frame;
    s->phase = clock.phase;
}

bool RoutineScheduler::StartChild(Routine::Handle parent, Routine::ChildAwaiter& awaiter) {
    RoutineState* p = parent.promise().state;
    uint32_t parentId = p->id;
    Routine::Handle childHandle = std::exchange(awaiter.child, {});
    RoutineState* child = Create(*p->owner, childHandle);
    child->childAwaiter = &awaiter;
    p->awaitedChild = child->id;
    child->waiters.push_back(parentId);
    Resume(*child);
    if (child->finished) return false;  // ended without waiting: the parent goes straight on
    RoutineState* again = Find(parentId);
    if (!again) return true;  // the parent was stopped meanwhile; its resume will destroy it
    SetWait(parent, WaitKind::Routine);
    return true;
}

void RoutineScheduler::WaitOn(Routine::Handle waiter, uint32_t target) {
    RoutineState* t = Find(target);
    RoutineState* w = waiter.promise().state;
    SetWait(waiter, WaitKind::Routine);
    if (t) t->waiters.push_back(w->id);
}

bool RoutineScheduler::Ready(const RoutineState& s, FramePhase phase) const {
    if (s.finished || s.running) return false;
    // A wait begun before the end-of-frame phase is due in the same frame; one begun during that
    // phase is due in the next. The other timed or polled waits need a later frame: NextFrame set
    // in frame 10 is due in frame 11.
    if (phase == FramePhase::EndOfFrame) {
        return s.wait == WaitKind::EndOfFrame &&
               (s.frame < clock.frame || (s.frame == clock.frame && s.phase < FramePhase::EndOfFrame));
    }
    if (s.frame >= clock.frame) return false;
    switch (s.wait) {
        case WaitKind::NextFrame: return true;
        case WaitKind::GameSeconds: return clock.time + kTimeSlack >= s.until;
        case WaitKind::RealSeconds: return clock.realTime + kTimeSlack >= s.until;
        case WaitKind::Until: return s.predicate && s.predicate();
        case WaitKind::Async: return !s.op || s.op->IsDone();
        // WaitKind::Routine lands here, since ResumeWaiters ends those waits.
        default: return false;
    }
}

void RoutineScheduler::Tick(FramePhase phase) {
    // Routines started during this tick lie past count: they have had their first run already. The
    // second loop test covers a list that shrinks meanwhile.
    size_t count = states.size();
    for (size_t i = 0; i < count && i < states.size(); ++i) {
        RoutineState& s = *states[i];
        if (!s.finished && s.owner && !Object::Resolve(s.ownerId)) {
            Kill(s);
            continue;
        }
        if (Ready(s, phase)) Resume(s);
    }
    Compact();
}

void RoutineScheduler::Compact() {
    if (!needsCompact) return;
    needsCompact = false;
    size_t kept = 0;
    // Keeps the remaining states in start order, which is also the order Tick visits them. With
    // the second and fourth of five finished, three remain and two go to spare for Create to
    // reuse.
    for (size_t i = 0; i < states.size(); ++i) {
        if (states[i]->finished && !states[i]->running)
            spare.push_back(std::move(states[i]));
        else
            states[kept++] = std::move(states[i]);
    }
    states.resize(kept);
}

}  // namespace eng
