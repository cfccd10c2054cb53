// Event<Args...>: a list of listeners called synchronously in the order added, authored bindings
// first. A raise iterates a snapshot, so adding or removing listeners during it is safe (a listener
// removed mid-raise is still called by that raise, as with any snapshot). A listener whose owner
// object was destroyed is skipped.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"

namespace eng {

using ListenerId = uint64_t;

template <class... Args>
class Event {
public:
    using Fn = std::function<void(Args...)>;

    // `owner`: when set, the listener is skipped once that object is destroyed.
    ListenerId AddListener(Fn fn, const Object* owner = nullptr) { return Insert(std::move(fn), owner, false); }
    // Bindings from authored content; they stay before every code-added listener.
    ListenerId AddAuthored(Fn fn, const Object* owner = nullptr) { return Insert(std::move(fn), owner, true); }

    void RemoveListener(ListenerId id) {
        auto next = std::make_shared<List>(*list);
        std::erase_if(*next, [id](const Listener& l) { return l.id == id; });
        list = std::move(next);
    }
    // Removes every code-added listener; authored bindings stay.
    void RemoveAllListeners() {
        auto next = std::make_shared<List>(*list);
        std::erase_if(*next, [](const Listener& l) { return !l.authored; });
        list = std::move(next);
    }

    void Invoke(Args... args) const {
        std::shared_ptr<const List> snapshot = list;
        for (const Listener& l : *snapshot) {
            if (!l.owner.IsNull() && !Object::Resolve(l.owner)) continue;
            l.fn(args...);
        }
    }
    void operator()(Args... args) const { Invoke(args...); }

    size_t ListenerCount() const { return list->size(); }

private:
    struct Listener {
        ListenerId id;
        Fn fn;
        ObjectId owner;
        bool authored;
    };
    using List = std::vector<Listener>;

    ListenerId Insert(Fn fn, const Object* owner, bool authored) {
        auto next = std::make_shared<List>(*list);
        Listener l{++lastId, std::move(fn), owner ? owner->Id() : ObjectId{}, authored};
        if (authored) {
            auto it = next->begin();
            while (it != next->end() && it->authored) ++it;
            next->insert(it, std::move(l));
        } else {
            next->push_back(std::move(l));
        }
        list = std::move(next);
        return lastId;
    }

    std::shared_ptr<const List> list = std::make_shared<List>();
    ListenerId lastId = 0;
};

// Removes its listener when it goes out of scope (or on Disconnect).
class ScopedConnection {
public:
    ScopedConnection() = default;
    template <class... Args>
    ScopedConnection(Event<Args...>& e, ListenerId id) : disconnect([&e, id] { e.RemoveListener(id); }) {}
    ScopedConnection(ScopedConnection&& o) noexcept : disconnect(std::move(o.disconnect)) { o.disconnect = nullptr; }
    ScopedConnection& operator=(ScopedConnection&& o) noexcept {
        Disconnect();
        disconnect = std::move(o.disconnect);
        o.disconnect = nullptr;
        return *this;
    }
    ~ScopedConnection() { Disconnect(); }
    void Disconnect() {
        if (disconnect) disconnect();
        disconnect = nullptr;
    }

private:
    std::function<void()> disconnect;
};

}  // namespace eng
