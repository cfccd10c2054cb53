// The exception boundary around every engine-to-component callback: an exception escaping the
// callback is logged as an error naming the component and ends only that callback.
#pragma once
#include <exception>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace eng {

template <class F>
void GuardCallback(Component& c, const char* what, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        Log::Error(std::string(what) + " of " + c.TypeName() + " on '" + c.GetGameObject().Name() + "' failed: " + e.what());
    } catch (...) {
        Log::Error(std::string(what) + " of " + c.TypeName() + " on '" + c.GetGameObject().Name() + "' failed");
    }
}

}  // namespace eng
