// The process-wide registry of services, keyed by the short class name of the type argument as
// written at the call (not the run-time class). Holds references only; owns nothing.
#pragma once
#include <map>
#include <stdexcept>
#include <string>
#include <typeinfo>

#include "engine/core/Log.h"
#include "game/Manager/IService.h"

std::string ServiceShortName(const std::type_info& type);

class ServicesManager {
public:
    static ServicesManager* Instance;

    // Makes this registry the process-wide one.
    void Init();

    template <class T>
    void Register(T* service) {
        std::string key = ServiceShortName(typeid(T));
        if (services.count(key)) {
            eng::Log::Error("Service '" + key + "' is already registered");
            return;
        }
        services[key] = service;
    }

    // Missing: an error line, then std::logic_error with the same text. A stored null gives null.
    template <class T>
    T* Get() const {
        std::string key = ServiceShortName(typeid(T));
        auto it = services.find(key);
        if (it == services.end()) {
            std::string message = "There is no '" + key + "' service";
            eng::Log::Error(message);
            throw std::logic_error(message);
        }
        if (!it->second) return nullptr;
        T* typed = dynamic_cast<T*>(it->second);
        if (!typed) throw std::bad_cast();
        return typed;
    }

    template <class T>
    void Unregister(T* /*service*/) {
        std::string key = ServiceShortName(typeid(T));
        if (!services.erase(key)) eng::Log::Info("Service '" + key + "' not yet registered");
    }

private:
    std::map<std::string, IService*> services;
};
