// A first-in-first-out pool of copies of one template. Queued copies are inactive; Get lends the
// longest-idle one, active. An empty pool grows by two copies; it never shrinks and never destroys
// a copy. Return takes any copy of the right type and ignores one that is already queued.
#pragma once
#include <algorithm>
#include <deque>
#include <memory>
#include <type_traits>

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
            if (objects.empty()) {
                AddObjects(2);
                if (objects.empty()) return nullptr;
            }
            eng::Ref<T> front = objects.front();
            objects.pop_front();
            // A copy destroyed by someone else is dropped rather than lent dead.
            if (T* obj = front.Get()) {
                obj->GetGameObject().SetActive(true);
                return obj;
            }
        }
    }

    void Return(T* obj) {
        if (!obj || !obj->Alive()) return;
        eng::ObjectId id = obj->Id();
        if (std::any_of(objects.begin(), objects.end(), [id](const eng::Ref<T>& r) { return r.RawId() == id; }))
            return;
        obj->GetGameObject().SetActive(false);
        objects.emplace_back(obj);
    }

    size_t QueuedCount() const { return objects.size(); }
    // Copies built so far, lent or queued.
    int BuiltCount() const { return built; }

private:
    void AddObjects(int count) {
        if (!builder) return;
        for (int i = 0; i < count; ++i)
            if (T* copy = builder->Build()) {
                ++built;
                Return(copy);
            }
    }

    std::deque<eng::Ref<T>> objects;
    std::shared_ptr<ABuilder<T>> builder;
    int built = 0;
};
