// One contact as its receiver sees it, handed to OnTriggerEnter2D/Exit and OnCollisionEnter2D/Exit.
// `collider` is the other side; `ownCollider` is the receiver's own collider. Pointers are valid
// for the duration of the callback only: keep a Ref<> to hold on to anything.
#pragma once
#include "engine/core/Math.h"

namespace eng {

class Collider2D;
class GameObject;
class Rigidbody2D;

struct Contact2D {
    Collider2D* collider = nullptr;      // the other collider
    GameObject* gameObject = nullptr;    // the other collider's object
    Rigidbody2D* rigidbody = nullptr;    // the other collider's attached body, if any
    Collider2D* ownCollider = nullptr;   // the receiver's collider that touched
    // First contact point in world space. For trigger contacts (no solid manifold) it is the
    // nearest point between the two shapes.
    Vec2 point;
    // Unit surface normal at `point`, pointing from the other collider toward the receiver.
    // Zero for trigger contacts.
    Vec2 normal;
    bool isTrigger = false;
};

}  // namespace eng
