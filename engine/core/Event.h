// Event<Args...>: a list of listeners called synchronously in the order added, authored bindings
// first. A raise iterates a snapshot, so adding or removing listeners during it is safe (a listener
// removed mid-raise is still called by that raise, as with any snapshot); the list is copied only
// when it changes while a raise holds it. A listener whose owner object was destroyed is skipped,
// and its entry is pruned after that raise (and, for events that are seldom raised, when adding
// has doubled the list). Each listener runs inside the callback boundary: what it throws is
// logged, naming its owner, and the raise goes on.
//
// AddListener returns a Connection that removes that listener (it converts to its ListenerId for
// RemoveListener); ScopedConnection removes it when it goes out of scope.
#pragma once
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/CallbackGuard.h"
#include "engine/core/Object.h"

namespace eng {

using ListenerId = uint64_t;

// What a Connection needs of an event, whatever its arguments.
class EventLink {
public:
    virtual ~EventLink() = default;
    virtual void Remove(ListenerId id) = 0;
};

// Removes one listener. Harmless once the listener is gone or the event itself is.
class Connection {
public:
    Connection() = default;
    Connection(std::weak_ptr<EventLink> event, ListenerId id) : event(std::move(event)), id(id) {}

    void Disconnect() {
        if (auto e = event.lock()) e->Remove(id);
        event.reset();
    }
    ListenerId Id() const { return id; }
    operator ListenerId() const { return id; }

private:
    std::weak_ptr<EventLink> event;
    ListenerId id = 0;
};

template <class... Args>
class Event {
public:
    using Fn = std::function<void(Args...)>;

    Event() = default;
    // A copy holds copies of the listeners; connections stay with the original.
    Event(const Event& o) {
        if (!o.state) return;
        state = std::make_shared<State>();
        state->list = std::make_shared<List>(*o.state->list);
        state->lastId = o.state->lastId;
    }
    Event& operator=(const Event& o) {
        if (this != &o) state = Event(o).state;
        return *this;
    }
    Event(Event&&) noexcept = default;
    Event& operator=(Event&&) noexcept = default;

    // `owner`: when set, the listener is skipped once that object is destroyed, and pruned.
    Connection AddListener(Fn fn, const Object* owner = nullptr) { return Insert(std::move(fn), owner, false); }
    // Bindings from authored content; they stay before every code-added listener.
    Connection AddAuthored(Fn fn, const Object* owner = nullptr) { return Insert(std::move(fn), owner, true); }

    void RemoveListener(ListenerId id) {
        if (state) state->Remove(id);
    }
    // Removes every code-added listener; authored bindings stay.
    void RemoveAllListeners() {
        if (!state) return;
        bool any = std::any_of(state->list->begin(), state->list->end(), [](const Listener& l) { return !l.authored; });
        if (any) std::erase_if(state->Writable(), [](const Listener& l) { return !l.authored; });
    }

    void Invoke(Args... args) const {
        if (!state) return;
        // Held here: a listener may drop the event's last code reference to either.
        std::shared_ptr<State> keep = state;
        std::shared_ptr<const List> snapshot = keep->list;
        bool sawDestroyed = false;
        for (const Listener& l : *snapshot) {
            if (!l.owner.IsNull() && !Object::Resolve(l.owner)) {
                sawDestroyed = true;
                continue;
            }
            GuardCallback(l.owner, "Listener", [&] { l.fn(args...); });
        }
        snapshot.reset();
        if (sawDestroyed) keep->PruneDestroyed();
    }
    void operator()(Args... args) const { Invoke(args...); }

    size_t ListenerCount() const { return state ? state->list->size() : 0; }

private:
    struct Listener {
        ListenerId id;
        Fn fn;
        ObjectId owner;
        bool authored;
    };
    using List = std::vector<Listener>;

    struct State final : EventLink {
        std::shared_ptr<List> list = std::make_shared<List>();  // shared with the raises in progress
        ListenerId lastId = 0;
        size_t pruneAt = 16;

        // The list to change: copied first if a raise is iterating it.
        List& Writable() {
            if (list.use_count() > 1) list = std::make_shared<List>(*list);
            return *list;
        }
        void Remove(ListenerId id) override {
            auto it = std::find_if(list->begin(), list->end(), [id](const Listener& l) { return l.id == id; });
            if (it == list->end()) return;
            const auto index = it - list->begin();
            List& l = Writable();
            l.erase(l.begin() + index);
        }
        void PruneDestroyed() {
            auto gone = [](const Listener& l) { return !l.owner.IsNull() && !Object::Resolve(l.owner); };
            if (std::any_of(list->begin(), list->end(), gone)) std::erase_if(Writable(), gone);
        }
    };

    Connection Insert(Fn fn, const Object* owner, bool authored) {
        if (!state) state = std::make_shared<State>();
        State& s = *state;
        if (s.list->size() >= s.pruneAt) {
            s.PruneDestroyed();
            s.pruneAt = std::max<size_t>(16, 2 * s.list->size());
        }
        List& list = s.Writable();
        Listener l{++s.lastId, std::move(fn), owner ? owner->Id() : ObjectId{}, authored};
        if (authored) {
            auto it = std::find_if(list.begin(), list.end(), [](const Listener& x) { return !x.authored; });
            list.insert(it, std::move(l));
        } else {
            list.push_back(std::move(l));
        }
        return Connection(state, s.lastId);
    }

    std::shared_ptr<State> state;  // made by the first listener
};

// Removes its listener when it goes out of scope (or on Disconnect).
class ScopedConnection {
public:
    ScopedConnection() = default;
    ScopedConnection(Connection c) : connection(std::move(c)) {}
    ScopedConnection(ScopedConnection&& o) noexcept : connection(std::exchange(o.connection, {})) {}
    ScopedConnection& operator=(ScopedConnection&& o) noexcept {
        if (this != &o) {
            Disconnect();
            connection = std::exchange(o.connection, {});
        }
        return *this;
    }
    ScopedConnection(const ScopedConnection&) = delete;
    ScopedConnection& operator=(const ScopedConnection&) = delete;
    ~ScopedConnection() { Disconnect(); }
    void Disconnect() { connection.Disconnect(); }

private:
    Connection connection;
};

}  // namespace eng
