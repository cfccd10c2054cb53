// Maps authored component type names to factories. Register with SWARM_COMPONENT(Type) in the
// class's .cpp (the game library is linked whole, so every registration runs).
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace eng {

class Component;

struct ComponentRegistry {
    using Factory = std::function<std::unique_ptr<Component>()>;
    static bool Add(const std::string& name, const std::type_info& type, Factory factory);
    static std::unique_ptr<Component> Make(const std::string& name);
    // The factory registered under `name` (it lives as long as the program), or nullptr.
    static const Factory* Find(const std::string& name);
    static bool Has(const std::string& name);
    // The registered name of a C++ type, or "" when it has none.
    static std::string NameOf(const std::type_info& type);
    static std::vector<std::string> Names();
};

}  // namespace eng

#define SWARM_COMPONENT(Type)                                                                     \
    static const bool swarmComponentRegistered_##Type = ::eng::ComponentRegistry::Add(            \
        #Type, typeid(Type), [] { return std::unique_ptr<::eng::Component>(std::make_unique<Type>()); })
// For classes inside a namespace: SWARM_COMPONENT_AS(VornWeapon::MeleeWeapon, MeleeWeapon).
#define SWARM_COMPONENT_AS(Type, Name)                                                           \
    static const bool swarmComponentRegistered_##Name = ::eng::ComponentRegistry::Add(            \
        #Name, typeid(Type), [] { return std::unique_ptr<::eng::Component>(std::make_unique<Type>()); })
