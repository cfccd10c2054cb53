// Routines: C++20 coroutines run by the world's scheduler. StartRoutine runs one at once up to
// its first wait. A routine belongs to a component and stops with it (deactivation, destruction,
// StopAllRoutines) or by its handle. Pass parameters by value; never use a capturing lambda as a
// coroutine (its captures die with the lambda object).
//
//   co_await WaitForSeconds{1.5f};      game time; 0 resumes next frame; stands still at scale 0
//   co_await WaitForSecondsRealtime{1}; real time (= WaitForSeconds{1, ClockKind::Real})
//   co_await NextFrame{};
//   co_await EndOfFrame{};              after the frame is drawn
//   co_await SomeRoutine(args);         runs it as a child, resumes the frame it ends, rethrows
//   co_await WaitFor(handle);           a routine started elsewhere; resumes the frame it ends
//   co_await WaitAsync(op);             an AsyncOperation; resumes the frame after it is done
//   co_await WaitUntil{pred};           checked once per frame
#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/Time.h"

namespace eng {

struct RoutineState;

// An engine operation that completes later (content loads, downloads). Polled from routines.
class AsyncOperation {
public:
    virtual ~AsyncOperation() = default;
    virtual bool IsDone() const = 0;
    // Share done, 0 to 1.
    virtual float Progress() const { return IsDone() ? 1.0f : 0.0f; }
    virtual bool Succeeded() const { return IsDone(); }
};

// Opaque id of a started routine. Stale ids are harmless.
struct RoutineHandle {
    uint32_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

class Routine {
public:
    struct promise_type {
        RoutineState* state = nullptr;
        std::exception_ptr error;
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
        // Frames come from a pool that keeps freed blocks: a steady frame that starts routines
        // allocates nothing.
        static void* operator new(std::size_t size);
        static void operator delete(void* frame, std::size_t size) noexcept;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& o) noexcept : handle(std::exchange(o.handle, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (handle) handle.destroy();
            handle = std::exchange(o.handle, {});
        }
        return *this;
    }
    ~Routine() {
        if (handle) handle.destroy();
    }
    Routine(const Routine&) = delete;

    // The scheduler takes the coroutine over.
    Handle Release() { return std::exchange(handle, {}); }

    struct ChildAwaiter {
        Handle child;
        std::exception_ptr error;
        bool await_ready() const noexcept { return false; }
        bool await_suspend(Handle parent);
        void await_resume();
    };
    ChildAwaiter operator co_await() && { return ChildAwaiter{Release(), nullptr}; }

private:
    explicit Routine(Handle h) : handle(h) {}
    Handle handle;
};

// Common base of the waits: they all suspend and hand their condition to the scheduler.
struct WaitBase {
    bool await_ready() const noexcept { return false; }
    void await_resume() const noexcept {}
};

struct WaitForSeconds : WaitBase {
    float seconds;
    ClockKind clock;
    explicit WaitForSeconds(float s, ClockKind on = ClockKind::Game) : seconds(s), clock(on) {}
    void await_suspend(Routine::Handle h) const;
};

struct WaitForSecondsRealtime : WaitForSeconds {
    explicit WaitForSecondsRealtime(float s) : WaitForSeconds(s, ClockKind::Real) {}
};

struct NextFrame : WaitBase {
    void await_suspend(Routine::Handle h) const;
};

struct EndOfFrame : WaitBase {
    void await_suspend(Routine::Handle h) const;
};

struct WaitUntil : WaitBase {
    std::function<bool()> predicate;
    explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
    void await_suspend(Routine::Handle h) const;
};

struct WaitFor {
    RoutineHandle target;
    explicit WaitFor(RoutineHandle t) : target(t) {}
    bool await_ready() const noexcept;
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

struct WaitAsync : WaitBase {
    std::shared_ptr<AsyncOperation> op;
    explicit WaitAsync(std::shared_ptr<AsyncOperation> o) : op(std::move(o)) {}
    void await_suspend(Routine::Handle h) const;
};

}  // namespace eng
