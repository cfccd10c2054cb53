/*
 * Builds one error log line from the exception being handled and from the component or object id
 * it came from.
 */
#include "engine/core/CallbackGuard.h"

#include <exception>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace eng {

std::string CurrentExceptionMessage() {
    try {
        // Rethrows the current exception so the handlers below can sort it by type; with none
        // being handled, this calls std::terminate.
        throw;
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "an exception that is not a std::exception";
    }
}

std::string DescribeOwner(const Component& c) {
    // Valid memory for the whole frame, even when the call destroyed it.
    return c.TypeName() + " on '" + c.GetGameObject().Name() + "'";
}

std::string DescribeOwner(ObjectId owner) {
    // Going through the id means a destroyed owner gets a fixed text instead of being
    // dereferenced.
    Object* o = Object::Resolve(owner);
    if (!o) return "a destroyed object";
    if (auto* c = dynamic_cast<Component*>(o)) return DescribeOwner(*c);
    if (auto* g = dynamic_cast<GameObject*>(o)) return "'" + g->Name() + "'";
    return "an object";
}

void LogCallbackFailure(std::string_view what, const std::string& who) {
    Log::Error(std::string(what) + " of " + who + " failed: " + CurrentExceptionMessage());
}

}  // namespace eng
