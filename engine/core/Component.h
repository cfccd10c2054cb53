// Base of every behaviour attached to a scene object. Override any callback; the world calls
// them in the documented frame order. Components own their routines and named timed calls: both
// end when the object is deactivated or destroyed.
#pragma once
#include <functional>
#include <string>
#include <typeinfo>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"

namespace eng {

class GameObject;
class Transform;
class World;
class Fields;
struct Contact2D;

class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    GameObject& GetGameObject() const { return *owner; }
    Transform& GetTransform() const;
    World& GetWorld() const;
    const std::string& Name() const;

    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);
    bool IsActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;

    // The registered type name (authored "type"), or the C++ name when unregistered.
    virtual std::string TypeName() const;
    // Gives a C++ type the name TypeName reports (the component registry names each type it
    // registers, so the core never asks the registry).
    static void NameType(const std::type_info& type, std::string name);

    // Lists the authored fields (and methods callable from authored bindings) once; the same list
    // loads JSON, instantiates templates and drives the validator.
    virtual void Visit(Fields& fields) {}

    // Lifecycle. OnCreate runs when an active object is made (else at its first activation);
    // OnStart once before the first update, never inside the code that made the object.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    // The base versions of the three per-frame hooks only note that they are not overridden, so
    // that the world stops calling them.
    virtual void OnUpdate();
    virtual void OnFixedUpdate();
    virtual void OnLateUpdate();
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Physics contacts, dispatched after the step that found them.
    virtual void OnTriggerEnter2D(const Contact2D& contact) {}
    virtual void OnTriggerExit2D(const Contact2D& contact) {}
    virtual void OnCollisionEnter2D(const Contact2D& contact) {}
    virtual void OnCollisionExit2D(const Contact2D& contact) {}

    // Pointer on this object's collider: press, every drag, release (world position).
    virtual void OnPointerDown(Vec2 worldPoint) {}
    virtual void OnPointerDrag(Vec2 worldPoint) {}
    virtual void OnPointerUp(Vec2 worldPoint) {}

    // Routines run at once up to their first wait.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();
    bool IsRunning(RoutineHandle handle) const;

    // Named timed calls, anchored (next = previous due + period), in game time unless `clock`
    // says real time.
    void Schedule(const std::string& name, std::function<void()> fn, float delay, ClockKind clock = ClockKind::Game);
    void ScheduleRepeating(const std::string& name, std::function<void()> fn, float first, float period,
                           ClockKind clock = ClockKind::Game);
    void CancelScheduled(const std::string& name);
    void CancelAllScheduled();
    bool IsScheduled(const std::string& name) const;

private:
    friend class GameObject;
    friend class World;
    GameObject* owner = nullptr;
    bool enabled = true;
    bool created = false;
    bool started = false;
    bool enabledNotified = false;  // OnEnable ran without a matching OnDisable
    bool queuedForStart = false;
    uint8_t idleHooks = 0;  // World::Hook bits whose base version ran
};

}  // namespace eng

#include "engine/core/GameObject.h"
