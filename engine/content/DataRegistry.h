// Authored data classes (levels, waves, heroes, abilities, sounds, bestiary entries and their
// polymorphic parts) derive from DataAsset and register by name, so JSON {"type": "Name", ...}
// makes the right class. Register with SWARM_DATA(Type) in the class's .cpp.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>

namespace eng {

class Fields;

class DataAsset {
public:
    virtual ~DataAsset() = default;
    virtual void Visit(Fields& fields) = 0;
};

struct DataRegistry {
    using Factory = std::function<std::shared_ptr<DataAsset>()>;
    static bool Add(const std::string& name, const std::type_info& type, Factory factory);
    static std::shared_ptr<DataAsset> Make(const std::string& name);
    static std::string NameOf(const std::type_info& type);
    static bool Has(const std::string& name);
};

}  // namespace eng

#define SWARM_DATA(Type)                                                                    \
    static const bool swarmDataRegistered_##Type = ::eng::DataRegistry::Add(               \
        #Type, typeid(Type), [] { return std::static_pointer_cast<::eng::DataAsset>(std::make_shared<Type>()); })
#define SWARM_DATA_AS(Type, Name)                                                           \
    static const bool swarmDataRegistered_##Name = ::eng::DataRegistry::Add(               \
        #Name, typeid(Type), [] { return std::static_pointer_cast<::eng::DataAsset>(std::make_shared<Type>()); })
