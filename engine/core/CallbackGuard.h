// The one exception boundary around every call from the engine into game code (component hooks,
// routine steps, timed calls, event listeners, clip events, service start-up): whatever escapes
// the call, std::exception or not, is logged as an error naming the component, and ends only that
// call. Use inside a catch block: CurrentExceptionMessage, LogCallbackFailure.
#pragma once
#include <string>
#include <string_view>

#include "engine/core/Object.h"

namespace eng {

class Component;

// The message of the exception being handled; a fixed text for one that is not a std::exception.
std::string CurrentExceptionMessage();
// "<Type> on '<object>'" for a component, "'<object>'" for a scene object, "a destroyed object"
// for an id that no longer resolves.
std::string DescribeOwner(ObjectId owner);
std::string DescribeOwner(const Component& c);
// Logs "<what> of <who> failed: <message>" for the exception being handled.
void LogCallbackFailure(std::string_view what, const std::string& who);

template <class F>
void GuardCallback(const Component& c, std::string_view what, F&& f) {
    try {
        f();
    } catch (...) {
        LogCallbackFailure(what, DescribeOwner(c));
    }
}

// For callbacks whose owner may be unset (a listener added without one: "a listener").
template <class F>
void GuardCallback(ObjectId owner, std::string_view what, F&& f) {
    try {
        f();
    } catch (...) {
        LogCallbackFailure(what, owner.IsNull() ? std::string("a listener") : DescribeOwner(owner));
    }
}

}  // namespace eng
