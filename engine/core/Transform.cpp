/*
 * Stores position, rotation and scale relative to the parent and derives the world values from
 * them on demand, caching each until Touch marks it stale. World setters convert into the parent's
 * space and end in the local setters, which touch the whole subtree. A parent pointer and the
 * parent's children list describe the same link, so code that changes one must change the other.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/World.h"

namespace eng {

Transform::~Transform() { Detach(); }

// Descendants go stale too, because their world values are built from this one; their versions
// rise with it, so a cost proportional to the subtree is paid on every change.
void Transform::Touch() {
    ++version;
    stale = kAllStale;
    for (Transform* c : children) c->Touch();
}

void Transform::Detach() {
    if (parent) {
        std::erase(parent->children, this);
        parent = nullptr;
    }
    // Children keep their local values, which now count as world values: a child at local (1, 0,
    // 0) ends up at world (1, 0, 0).
    for (Transform* c : children) {
        c->parent = nullptr;
        c->Touch();
    }
    children.clear();
}

Vec3 Transform::TransformPoint(Vec3 local) const {
    // Scale, then rotation, then offset, repeated up to the root. With scale 2, no rotation and
    // position (5, 0, 0), local (1, 0, 0) becomes (7, 0, 0).
    Vec3 p = localPosition + localRotation * Vec3::Scale(localScale, local);
    return parent ? parent->TransformPoint(p) : p;
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    // Undoes the steps in reverse, so the recursion handles the outermost ancestor first.
    Vec3 inParent = parent ? parent->InverseTransformPoint(world) : world;
    Vec3 r = localRotation.Inverse() * (inParent - localPosition);
    // An axis scaled to nearly zero cannot be undone; it yields 0 instead of a huge or infinite
    // value.
    auto inv = [](float s) { return std::fabs(s) > 1e-9f ? 1.0f / s : 0.0f; };
    return {r.x * inv(localScale.x), r.y * inv(localScale.y), r.z * inv(localScale.z)};
}

Vec3 Transform::Position() const {
    if (stale & kPositionStale) {
        worldPosition = parent ? parent->TransformPoint(localPosition) : localPosition;
        stale &= ~kPositionStale;
    }
    return worldPosition;
}

void Transform::SetPosition(Vec3 world) { SetLocalPosition(parent ? parent->InverseTransformPoint(world) : world); }

Quat Transform::Rotation() const {
    if (stale & kRotationStale) {
        // Normalizing keeps rounding errors from growing down a deep hierarchy.
        worldRotation = parent ? (parent->Rotation() * localRotation).Normalized() : localRotation;
        stale &= ~kRotationStale;
    }
    return worldRotation;
}

void Transform::SetRotation(Quat world) {
    SetLocalRotation(parent ? parent->Rotation().Inverse() * world : world);
}

Vec3 Transform::LossyScale() const {
    if (stale & kScaleStale) {
        // Multiplies axis by axis and ignores rotation, so under a rotated parent with uneven
        // scale it is only an approximation.
        worldScale = parent ? Vec3::Scale(parent->LossyScale(), localScale) : localScale;
        stale &= ~kScaleStale;
    }
    return worldScale;
}

void Transform::Translate(Vec3 delta, Space space) {
    SetPosition(Position() + (space == Space::Self ? Rotation() * delta : delta));
}

void Transform::Rotate(Vec3 eulerDeg, Space space) {
    Quat q = Quat::Euler(eulerDeg);
    // Multiplying on the right turns about the object's own axes, on the left about the world's.
    if (space == Space::Self) SetLocalRotation(localRotation * q);
    else SetRotation(q * Rotation());
}

void Transform::LookAt(Vec3 worldPoint, Vec3 up) {
    Vec3 dir = worldPoint - Position();
    // A point at the object's own position gives no direction, so the rotation stays as it is.
    if (dir.Length() < 1e-6f) return;
    SetRotation(Quat::LookRotation(dir, up));
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent) return;
    for (Transform* p = newParent; p; p = p->parent)
        if (p == this) return;  // would make a cycle
    // World values and the active state must be read before the links change, as they depend on
    // the old parent.
    Vec3 pos = Position();
    Quat rot = Rotation();
    Vec3 scale = LossyScale();
    bool wasActive = GetGameObject().ActiveInHierarchy();
    if (parent) std::erase(parent->children, this);
    World& world = GetWorld();
    world.OnReparent(GetGameObject(), parent, newParent);
    parent = newParent;
    if (parent) parent->children.push_back(this);
    // Writes the fields directly instead of using the setters, so the subtree is touched once,
    // below, after all three are set.
    if (worldPositionStays) {
        localPosition = parent ? parent->InverseTransformPoint(pos) : pos;
        localRotation = parent ? (parent->Rotation().Inverse() * rot).Normalized() : rot;
        Vec3 ps = parent ? parent->LossyScale() : Vec3{1, 1, 1};
        // Divides out the new parent's scale: world scale 6 under a parent of scale 2 gives local
        // 3. For a parent scale near zero the world scale is kept as the local one.
        auto div = [](float a, float b) { return std::fabs(b) > 1e-9f ? a / b : a; };
        localScale = {div(scale.x, ps.x), div(scale.y, ps.y), div(scale.z, ps.z)};
    }
    Touch();
    GetGameObject().RefreshActiveInHierarchy();
    if (wasActive != GetGameObject().ActiveInHierarchy()) world.OnActiveChanged(GetGameObject(), wasActive);
}

int Transform::SiblingIndex() const {
    if (!parent) return GetWorld().RootIndex(GetGameObject());
    auto it = std::find(parent->children.begin(), parent->children.end(), this);
    return static_cast<int>(it - parent->children.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent) {
        GetWorld().SetRootIndex(GetGameObject(), index);
        return;
    }
    auto& list = parent->children;
    std::erase(list, this);
    // The index counts places after this one was taken out: moving A to 1 in [A, B, C] gives [B,
    // A, C]. A negative or too large index means last.
    if (index < 0 || index > static_cast<int>(list.size())) index = static_cast<int>(list.size());
    list.insert(list.begin() + index, this);
    Touch();
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* cur = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        // Empty parts are skipped, so "/a//b" finds the same as "a/b", and an empty path returns
        // this transform.
        if (part.empty()) continue;
        const Transform* next = nullptr;
        // Takes the first living child of that name and never backtracks: if the first "Arm" has
        // no "Hand", "Arm/Hand" fails even when a second "Arm" has one.
        for (Transform* c : cur->children)
            if (c->GetGameObject().Name() == part && c->GetGameObject().Alive()) {
                next = c;
                break;
            }
        if (!next) return nullptr;
        cur = next;
    }
    return const_cast<Transform*>(cur);
}

}  // namespace eng
