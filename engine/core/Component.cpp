/*
 * Implements the component base mostly by forwarding: name and transform come from the owning
 * object, routines and timed calls go to its world. Since the world is reached through the owner,
 * those calls need an attached component. Only the enabled flag, the idle-hook bits and the shared
 * table of type names are handled here.
 */
#include "engine/core/Component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeindex>
#include <unordered_map>

#include "engine/core/World.h"

namespace eng {

namespace {
// Built on first use, so types can be named during another source file's static initialisation.
std::unordered_map<std::type_index, std::string>& TypeNames() {
    static std::unordered_map<std::type_index, std::string> names;
    return names;
}
}  // namespace

void Component::NameType(const std::type_info& type, std::string name) { TypeNames()[std::type_index(type)] = std::move(name); }

Component::~Component() = default;

Transform& Component::GetTransform() const { return owner->GetTransform(); }
World& Component::GetWorld() const { return owner->GetWorld(); }
const std::string& Component::Name() const { return owner->Name(); }

// Before attachment only the flag changes, as there is no world to tell; setting the same value
// again notifies nobody.
void Component::SetEnabled(bool value) {
    if (enabled == value) return;
    enabled = value;
    if (owner) owner->GetWorld().OnEnabledChanged(*this);
}

// An override that calls this base version sets the bit too, marking its own hook idle.
void Component::OnUpdate() { idleHooks |= 1u << static_cast<int>(World::Hook::Update); }
void Component::OnFixedUpdate() { idleHooks |= 1u << static_cast<int>(World::Hook::FixedUpdate); }
void Component::OnLateUpdate() { idleHooks |= 1u << static_cast<int>(World::Hook::LateUpdate); }

bool Component::IsActiveAndEnabled() const { return enabled && owner && owner->ActiveInHierarchy() && Alive(); }

std::string Component::TypeName() const {
    auto& names = TypeNames();
    // Matches the exact dynamic type, so a subclass does not inherit its base's registered name.
    if (auto it = names.find(std::type_index(typeid(*this))); it != names.end()) return it->second;
    const char* mangled = typeid(*this).name();
    int status = 0;
    // The demangler allocates with malloc, hence free as the deleter.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : mangled;
    // Drops the namespace: "eng::Transform" becomes "Transform".
    auto colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return GetWorld().Routines().Start(*this, std::move(routine));
}
void Component::StopRoutine(RoutineHandle handle) { GetWorld().Routines().Stop(handle); }
void Component::StopAllRoutines() { GetWorld().Routines().StopAll(*this); }
bool Component::IsRunning(RoutineHandle handle) const { return GetWorld().Routines().IsRunning(handle); }

void Component::Schedule(const std::string& name, std::function<void()> fn, float delay, ClockKind clock) {
    // Period 0 with false makes this a single call.
    GetWorld().Timers().Schedule(*this, name, std::move(fn), delay, 0, false, clock);
}
void Component::ScheduleRepeating(const std::string& name, std::function<void()> fn, float first, float period,
                                  ClockKind clock) {
    GetWorld().Timers().Schedule(*this, name, std::move(fn), first, period, true, clock);
}
void Component::CancelScheduled(const std::string& name) { GetWorld().Timers().Cancel(*this, name); }
void Component::CancelAllScheduled() { GetWorld().Timers().CancelAll(*this); }
bool Component::IsScheduled(const std::string& name) const { return GetWorld().Timers().IsScheduled(*this, name); }

}  // namespace eng
