// A first-in-first-out pool of copies of one template. Queued copies are inactive; Get lends the
// longest-idle one, active. An empty pool grows by two copies; it never shrinks and never destroys
// a copy. Return takes any copy of the right type and ignores one that is already queued; lending
// and returning take constant time and allocate nothing once the pool has grown.
#pragma once
#include <algorithm>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/Builder/ABuilder.h"

template <class T>
    requires std::is_base_of_v<eng::Component, T>
class APool {
public:
    void Init(std::shared_ptr<ABuilder<T>> factory, int startPool) {
        builder = std::move(factory);
        AddObjects(startPool);
    }

    // An active copy; nullptr only when the template cannot be built at all.
    T* Get() {
        for (;;) {
            if (count == 0) {
                AddObjects(2);
                if (count == 0) return nullptr;
            }
            eng::Ref<T> front = PopFront();
            // A copy destroyed by someone else is dropped rather than lent dead.
            if (T* obj = front.Get()) {
                queued[Key(front.RawId())] = false;
                obj->GetGameObject().SetActive(true);
                return obj;
            }
            queued.erase(Key(front.RawId()));
        }
    }

    void Return(T* obj) {
        if (!obj || !obj->Alive()) return;
        bool& isQueued = queued[Key(obj->Id())];  // allocates only for a copy seen the first time
        if (isQueued) return;
        isQueued = true;
        obj->GetGameObject().SetActive(false);
        PushBack(eng::Ref<T>(obj));
    }

    size_t QueuedCount() const { return count; }
    // Copies built so far, lent or queued.
    int BuiltCount() const { return built; }

private:
    static uint64_t Key(eng::ObjectId id) { return (uint64_t{id.index} << 32) | id.generation; }

    void AddObjects(int count) {
        if (!builder) return;
        for (int i = 0; i < count; ++i)
            if (T* copy = builder->Build()) {
                ++built;
                Return(copy);
            }
    }

    // The queue is a ring over `slots`, which only grows (doubling) when it is full.
    void PushBack(eng::Ref<T> ref) {
        if (count == slots.size()) {
            std::vector<eng::Ref<T>> grown(std::max<size_t>(8, slots.size() * 2));
            for (size_t i = 0; i < count; ++i) grown[i] = slots[(head + i) % slots.size()];
            slots.swap(grown);
            head = 0;
        }
        slots[(head + count) % slots.size()] = ref;
        ++count;
    }
    eng::Ref<T> PopFront() {
        eng::Ref<T> ref = slots[head];
        slots[head].Reset();
        head = (head + 1) % slots.size();
        --count;
        return ref;
    }

    std::vector<eng::Ref<T>> slots;
    size_t head = 0;
    size_t count = 0;
    // Whether each copy seen is queued now: the double-return check without a scan.
    std::unordered_map<uint64_t, bool> queued;
    std::shared_ptr<ABuilder<T>> builder;
    int built = 0;
};
