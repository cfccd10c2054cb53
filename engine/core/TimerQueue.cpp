/*
 * Keeps timed calls in reusable slots and reaches them two ways: through a heap of due times per
 * clock and through a list of slots per owner. Schedule enters a call in both. Cancelling takes it
 * out of the owner's list and zeroes the slot's seq, but leaves the heap entry behind until RunDue
 * pops it and sees that the numbers differ. Slots released while RunDue is working are held back
 * and become reusable only after both clocks have been served.
 */
#include "engine/core/TimerQueue.h"

#include <algorithm>

#include "engine/core/CallbackGuard.h"
#include "engine/core/Component.h"

namespace eng {

namespace {
// Waits compare times with a little slack so that 66 frames of 1/60 s make 1.1 s.
constexpr double kTimeSlack = 1e-6;
}  // namespace

void TimerQueue::Schedule(Component& owner, const std::string& name, std::function<void()> fn, float delay,
                          float period, bool repeating, ClockKind on) {
    if (repeating && period <= 0) repeating = false;  // never spin
    uint32_t slot;
    if (!freeSlots.empty()) {
        slot = freeSlots.back();
        freeSlots.pop_back();
    } else {
        slot = static_cast<uint32_t>(calls.size());
        calls.emplace_back();
    }
    Call& c = calls[slot];
    // A fresh number for each use of a slot keeps a heap entry left by the slot's previous call
    // from matching the new one.
    c.seq = nextSeq++;
    c.owner = &owner;
    c.ownerId = owner.Id();
    c.name = name;
    c.fn = std::move(fn);
    c.due = clock.Now(on) + std::max(0.0f, delay);
    c.period = period;
    c.repeating = repeating;
    c.clock = on;
    auto& queue = queues[static_cast<int>(on)];
    queue.push_back({c.due, c.seq, slot});
    // With Later as the comparison the earliest due time sits at the front; equal times go to the
    // lower seq, the call scheduled first.
    std::push_heap(queue.begin(), queue.end(), Later);
    std::pmr::vector<uint32_t>& mine = byOwner[Key(c.ownerId)];
    c.ownerPos = static_cast<uint32_t>(mine.size());
    mine.push_back(slot);
    ++live;
}

std::pmr::vector<uint32_t>* TimerQueue::OwnerSlots(const Component& owner) {
    auto it = byOwner.find(Key(owner.Id()));
    return it == byOwner.end() ? nullptr : &it->second;
}

const std::pmr::vector<uint32_t>* TimerQueue::OwnerSlots(const Component& owner) const {
    auto it = byOwner.find(Key(owner.Id()));
    return it == byOwner.end() ? nullptr : &it->second;
}

void TimerQueue::Release(uint32_t slot) {
    Call& c = calls[slot];
    auto it = byOwner.find(Key(c.ownerId));
    if (it != byOwner.end()) {
        std::pmr::vector<uint32_t>& slots = it->second;
        // Removes by moving the last slot into the gap, so no search is needed: releasing 4 from
        // [4, 7, 9] leaves [9, 7], and slot 9 must then record position 0. The order of an owner's
        // list therefore means nothing.
        uint32_t moved = slots.back();
        slots[c.ownerPos] = moved;
        calls[moved].ownerPos = c.ownerPos;
        slots.pop_back();
        if (slots.empty()) byOwner.erase(it);
    }
    Drop(slot);
}

void TimerQueue::Drop(uint32_t slot) {
    calls[slot].seq = 0;  // its queue entries are stale from now on
    --live;
    // During RunDue the slot may belong to the very call that is running, and Free would destroy
    // its function under it.
    if (running)
        pendingFree.push_back(slot);
    else
        Free(slot);
}

void TimerQueue::Free(uint32_t slot) {
    calls[slot].fn = nullptr;
    freeSlots.push_back(slot);
}

void TimerQueue::Cancel(const Component& owner, const std::string& name) {
    std::pmr::vector<uint32_t>* slots = OwnerSlots(owner);
    if (!slots) return;
    // Matches are gathered first because Release reorders the owner's list and erases it once
    // empty, which would break a loop over it.
    std::vector<uint32_t> named;
    for (uint32_t s : *slots)
        if (calls[s].name == name) named.push_back(s);
    for (uint32_t s : named) Release(s);
}

void TimerQueue::CancelAll(const Component& owner) {
    auto it = byOwner.find(Key(owner.Id()));
    if (it == byOwner.end()) return;
    // The whole list leaves the index at once, so each slot needs only Drop and no position has to
    // be kept up to date.
    std::pmr::vector<uint32_t> slots = std::move(it->second);
    byOwner.erase(it);
    for (uint32_t s : slots) Drop(s);
}

bool TimerQueue::IsScheduled(const Component& owner, const std::string& name) const {
    const std::pmr::vector<uint32_t>* slots = OwnerSlots(owner);
    if (!slots) return false;
    return std::any_of(slots->begin(), slots->end(), [&](uint32_t s) { return calls[s].name == name; });
}

void TimerQueue::Clear() {
    calls.clear();
    freeSlots.clear();
    for (auto& q : queues) q.clear();
    byOwner.clear();
    deferred.clear();
    pendingFree.clear();
    live = 0;
}

void TimerQueue::RunDue() {
    // Splits old calls from new ones: if nextSeq is 8 here, calls 1 to 7 may run and one scheduled
    // by a callback, numbered 8 or more, has to wait. Both clocks share the limit, so a game-time
    // callback cannot slip a real-time call into the second pass.
    const uint64_t limit = nextSeq;
    running = true;
    RunDue(ClockKind::Game, limit);
    RunDue(ClockKind::Real, limit);
    running = false;
    for (uint32_t s : pendingFree) Free(s);
    pendingFree.clear();
}

void TimerQueue::RunDue(ClockKind on, uint64_t limit) {
    auto& queue = queues[static_cast<int>(on)];
    const double now = clock.Now(on) + kTimeSlack;
    while (!queue.empty() && queue.front().due <= now) {
        std::pop_heap(queue.begin(), queue.end(), Later);
        Due entry = queue.back();
        queue.pop_back();
        Call& call = calls[entry.slot];
        if (call.seq != entry.seq || call.due != entry.due) continue;  // cancelled or moved on
        // Set aside, since pushing it back now would put it at the front again and the loop would
        // never end.
        if (entry.seq >= limit) {
            deferred.push_back(entry);
            continue;
        }
        // The id is checked before the owner pointer is followed; a call whose owner no longer
        // resolves is released without running.
        if (!Object::Resolve(call.ownerId)) {
            Release(entry.slot);
            continue;
        }
        Component& owner = *call.owner;
        // Settled before the call runs: it may cancel itself or schedule more.
        if (call.repeating) {
            // A late call catches up within this loop: due at 1.0 with period 0.25 and now at 1.6,
            // it runs for 1.0, 1.25 and 1.5, then waits for 1.75. The seq stays the same, so the
            // limit does not hold it back.
            call.due += call.period;
            queue.push_back({call.due, call.seq, entry.slot});
            std::push_heap(queue.begin(), queue.end(), Later);
        } else {
            // Released before it runs, so inside its own function IsScheduled no longer counts it
            // and the same name can be scheduled again.
            Release(entry.slot);
        }
        // The slot is not reused before RunDue ends, so its function stays valid while it runs.
        try {
            call.fn();
        } catch (...) {
            LogCallbackFailure("Timed call '" + call.name + "'", DescribeOwner(owner));
        }
    }
    for (const Due& d : deferred) {
        queue.push_back(d);
        std::push_heap(queue.begin(), queue.end(), Later);
    }
    deferred.clear();
}

}  // namespace eng
