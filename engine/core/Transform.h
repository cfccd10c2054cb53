// Position (3D), rotation (quaternion; Euler degrees read back in [0, 360)), scale, parent and
// sibling order of a scene object. Always the first component of its object.
#pragma once
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

enum class Space { Self, World };

class Transform final : public Component {
public:
    std::string TypeName() const override { return "Transform"; }

    Vec3 LocalPosition() const { return localPosition; }
    // Any code that writes a local value must be followed by Touch, or world reads here and in the
    // children keep returning old results.
    void SetLocalPosition(Vec3 p) { localPosition = p; Touch(); }
    Quat LocalRotation() const { return localRotation; }
    void SetLocalRotation(Quat q) { localRotation = q.Normalized(); Touch(); }
    Vec3 LocalScale() const { return localScale; }
    void SetLocalScale(Vec3 s) { localScale = s; Touch(); }
    // Worked out from the quaternion, so the angles read back may differ from those set while
    // describing the same rotation.
    Vec3 LocalEulerAngles() const { return localRotation.EulerAngles(); }
    void SetLocalEulerAngles(Vec3 deg) { SetLocalRotation(Quat::Euler(deg)); }

    Vec3 Position() const;
    void SetPosition(Vec3 world);
    Quat Rotation() const;
    void SetRotation(Quat world);
    Vec3 EulerAngles() const { return Rotation().EulerAngles(); }
    void SetEulerAngles(Vec3 deg) { SetRotation(Quat::Euler(deg)); }
    Vec3 LossyScale() const;

    Vec3 Right() const { return Rotation() * Vec3{1, 0, 0}; }
    Vec3 Up() const { return Rotation() * Vec3{0, 1, 0}; }
    Vec3 Forward() const { return Rotation() * Vec3{0, 0, 1}; }

    // In Self space the delta follows the object's own axes but is not scaled, so its length is in
    // world units either way.
    void Translate(Vec3 delta, Space space = Space::Self);
    void Rotate(Vec3 eulerDeg, Space space = Space::Self);
    // Turns forward (+z) toward the point.
    void LookAt(Vec3 worldPoint, Vec3 up = {0, 1, 0});

    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;

    Transform* Parent() const { return parent; }
    // Null makes this a root. With worldPositionStays the local values are recomputed to hold the
    // world placement; without it they stay and the object moves with its new parent. A parent
    // that is this transform or one of its descendants is ignored silently.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    // This is the live list, not a copy: reparenting or reordering a child while looping over it
    // invalidates the loop.
    const std::vector<Transform*>& Children() const { return children; }
    int ChildCount() const { return static_cast<int>(children.size()); }
    // Throws std::out_of_range for a bad index; a negative one turns into a huge size_t and throws
    // as well.
    Transform* GetChild(int i) const { return children.at(static_cast<size_t>(i)); }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(-1); }
    // Descendant by slash-separated names, or nullptr.
    Transform* Find(std::string_view path) const;

    // Bumped on every change of this transform; systems that mirror it (physics) compare it.
    uint64_t Version() const { return version; }

    ~Transform() override;

private:
    friend class World;
    friend class GameObject;
    void Touch();
    void Detach();

    // One bit per cached world value, so that reading the position does not force the rotation and
    // scale to be computed; 7 is all three together.
    enum : uint8_t { kPositionStale = 1, kRotationStale = 2, kScaleStale = 4, kAllStale = 7 };

    Vec3 localPosition;
    Quat localRotation;
    Vec3 localScale{1, 1, 1};
    // Links only, not ownership: Detach clears these pointers and deletes nothing.
    Transform* parent = nullptr;
    std::vector<Transform*> children;
    uint64_t version = 0;
    // World values, computed on first read after a change of this transform or an ancestor.
    mutable Vec3 worldPosition;
    mutable Quat worldRotation;
    mutable Vec3 worldScale{1, 1, 1};
    // Starts with every bit set, so the first read computes. It is mutable, like the values it
    // guards, because the const getters fill the cache.
    mutable uint8_t stale = kAllStale;
};

}  // namespace eng


// Defined below Transform because the body needs the complete class; code that calls it has to
// include this header. Searches depth first, the object itself before its children.
template <class T>
T* eng::GameObject::GetComponentInChildren(bool includeInactive) const {
    // The same test runs at each level, so an inactive object hides everything beneath it from the
    // search.
    if (!includeInactive && !ActiveInHierarchy()) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (Transform* child : transform->Children())
        if (T* t = child->GetGameObject().template GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

// Collects in the same order, an object's own components before those of its children, with each
// child's whole subtree finished before the next child.
template <class T>
std::vector<T*> eng::GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (!includeInactive && !ActiveInHierarchy()) return out;
    for (T* t : GetComponents<T>()) out.push_back(t);
    for (Transform* child : transform->Children())
        for (T* t : child->GetGameObject().template GetComponentsInChildren<T>(includeInactive)) out.push_back(t);
    return out;
}

// Starts with this object itself and returns the nearest match on the way to the root; inactive
// objects are not skipped.
template <class T>
T* eng::GameObject::GetComponentInParent() const {
    for (const Transform* t = transform; t; t = t->Parent())
        if (T* c = t->GetGameObject().template GetComponent<T>()) return c;
    return nullptr;
}
