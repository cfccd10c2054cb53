// Base of everything a Ref<T> can point at (scene objects and components), and the
// generation-checked handle table behind Ref<T>. Destroy() makes an object gone for every Ref
// at once; the memory itself is freed by the world at the end of the frame.
#pragma once
#include <cstdint>
#include <string>

namespace eng {

struct ObjectId {
    uint32_t index = 0;
    uint32_t generation = 0;
    constexpr bool operator==(const ObjectId&) const = default;
    constexpr bool IsNull() const { return index == 0; }
};

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectId Id() const { return id; }
    // False once destroyed (or marked for destruction this frame).
    bool Alive() const;

    // Resolves an id to a live object, or nullptr.
    static Object* Resolve(ObjectId id);
    static size_t LiveCount();

protected:
    friend class World;
    // Called by the world when the object is marked destroyed: every Ref stops resolving.
    void Invalidate();

private:
    ObjectId id;
};

// Weak, generation-checked handle. Its truth test means "still exists".
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) : id(p ? static_cast<const Object*>(p)->Id() : ObjectId{}), ptr(p) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& o) : id(o.RawId()), ptr(o.RawPtr()) {}

    T* Get() const { return Object::Resolve(id) ? ptr : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& o) const { return id == o.id; }
    bool operator==(const T* p) const { return p ? Get() == p : !Get(); }
    void Reset() { *this = Ref(); }

    ObjectId RawId() const { return id; }
    T* RawPtr() const { return ptr; }

private:
    ObjectId id;
    T* ptr = nullptr;
};

}  // namespace eng
