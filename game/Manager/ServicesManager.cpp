/*
 * Sets the process-wide registry pointer and turns a type into the short name that serves as its
 * key.
 */
#include "game/Manager/ServicesManager.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

ServicesManager* ServicesManager::Instance = nullptr;

void ServicesManager::Init() { Instance = this; }

std::string ServiceShortName(const std::type_info& type) {
    int status = 0;
    // The demangler allocates its result with malloc, hence std::free.
    std::unique_ptr<char, void (*)(void*)> d(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && d ? d.get() : type.name();
    auto colon = name.rfind("::");
    // "eng::Button" becomes "Button".
    return colon == std::string::npos ? name : name.substr(colon + 2);
}
