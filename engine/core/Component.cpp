#include "engine/core/Component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/content/ComponentRegistry.h"
#include "engine/core/World.h"

namespace eng {

Component::~Component() = default;

Transform& Component::GetTransform() const { return owner->GetTransform(); }
World& Component::GetWorld() const { return owner->GetWorld(); }
const std::string& Component::Name() const { return owner->Name(); }

void Component::SetEnabled(bool value) {
    if (enabled == value) return;
    enabled = value;
    if (owner) owner->GetWorld().OnEnabledChanged(*this);
}

bool Component::IsActiveAndEnabled() const { return enabled && owner && owner->ActiveInHierarchy() && Alive(); }

std::string Component::TypeName() const {
    std::string registered = ComponentRegistry::NameOf(typeid(*this));
    if (!registered.empty()) return registered;
    const char* mangled = typeid(*this).name();
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : mangled;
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
