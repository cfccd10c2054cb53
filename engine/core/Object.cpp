#include "engine/core/Object.h"

#include <vector>

namespace eng {
namespace {
struct Slot {
    Object* object = nullptr;
    uint32_t generation = 1;
};
// Slot 0 is the null handle. Both tables are never freed: objects held by other statics (cached
// template prototypes) are destroyed at exit, after any ordinary static table would be gone.
std::vector<Slot>& Slots() {
    static auto* slots = new std::vector<Slot>(1);
    return *slots;
}
std::vector<uint32_t>& FreeList() {
    static auto* free = new std::vector<uint32_t>();
    return *free;
}
size_t g_live = 0;
}  // namespace

Object::Object() {
    auto& slots = Slots();
    auto& free = FreeList();
    uint32_t index;
    if (!free.empty()) {
        index = free.back();
        free.pop_back();
    } else {
        index = static_cast<uint32_t>(slots.size());
        slots.push_back({});
    }
    slots[index].object = this;
    id = {index, slots[index].generation};
    ++g_live;
}

Object::~Object() {
    auto& slots = Slots();
    Slot& s = slots[id.index];
    if (s.generation == id.generation) {
        s.object = nullptr;
        ++s.generation;
    }
    FreeList().push_back(id.index);
    --g_live;
}

void Object::Invalidate() {
    Slot& s = Slots()[id.index];
    if (s.generation == id.generation) {
        s.object = nullptr;
        ++s.generation;
    }
}

bool Object::Alive() const { return Resolve(id) == this; }

Object* Object::Resolve(ObjectId id) {
    if (id.index == 0) return nullptr;
    auto& slots = Slots();
    if (id.index >= slots.size()) return nullptr;
    const Slot& s = slots[id.index];
    return s.generation == id.generation ? s.object : nullptr;
}

size_t Object::LiveCount() { return g_live; }

}  // namespace eng
