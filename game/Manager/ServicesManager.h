// The process-wide registry of services, keyed by the short class name of the type argument as
// written at the call (not the run-time class). Holds references only; owns nothing. Every Get
// goes through one cached slot per type, valid while the registry is unchanged (any Register or
// Unregister, and every new registry, starts a new generation), so a Get is a compare and a load.
#pragma once
#include <cstdint>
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

    ServicesManager() : generation(++lastGeneration) {}

    // Makes this registry the process-wide one.
    void Init();

    template <class T>
    void Register(T* service) {
        const std::string& key = Key<T>();
        if (services.count(key)) {
            eng::Log::Error("Service '" + key + "' is already registered");
            return;
        }
        services[key] = service;
        generation = ++lastGeneration;
    }

    // Missing: an error line, then std::logic_error with the same text. An entry registered as
    // null (a scene reference that did not resolve) gets the same error line, once, and null:
    // its users check.
    template <class T>
    T* Get() const {
        if (Slot<T>::generation == generation) return Slot<T>::service;
        const std::string& key = Key<T>();
        auto it = services.find(key);
        if (it == services.end()) {
            std::string message = MissingMessage(key);
            eng::Log::Error(message);
            throw std::logic_error(message);
        }
        T* typed = nullptr;
        if (!it->second) {
            eng::Log::Error(MissingMessage(key));
        } else {
            typed = dynamic_cast<T*>(it->second);
            if (!typed) throw std::bad_cast();
        }
        Slot<T>::generation = generation;
        Slot<T>::service = typed;
        return typed;
    }

    template <class T>
    void Unregister(T* /*service*/) {
        const std::string& key = Key<T>();
        if (!services.erase(key)) {
            eng::Log::Info("Service '" + key + "' not yet registered");
            return;
        }
        generation = ++lastGeneration;
    }

private:
    // The lookup of one type, for the registry state of `generation`.
    template <class T>
    struct Slot {
        static inline uint64_t generation = 0;
        static inline T* service = nullptr;
    };
    template <class T>
    static const std::string& Key() {
        static const std::string key = ServiceShortName(typeid(T));
        return key;
    }
    static std::string MissingMessage(const std::string& key) { return "There is no '" + key + "' service"; }

    static inline uint64_t lastGeneration = 0;
    uint64_t generation;
    std::map<std::string, IService*> services;
};
