/*
 * Keeps two tables, one for components and one for data assets, that lead from an authored type
 * name to a factory and from a C++ type back to its name. Registration fills both directions at
 * once; content loading then looks up factories by the name found in JSON. Unknown names and types
 * give null or an empty string, so reporting them is up to the caller.
 */
#include <cxxabi.h>

#include <cstdlib>
#include <map>
#include <typeindex>

#include "engine/content/ComponentRegistry.h"
#include "engine/content/DataRegistry.h"
#include "engine/core/Component.h"

namespace eng {

namespace {
template <class F>
struct Table {
    std::map<std::string, F> byName;
    std::map<std::type_index, std::string> names;
};
// A static inside a function is built on first call, so registering works even while another
// source file's globals are still being initialized.
Table<ComponentRegistry::Factory>& Components() {
    static Table<ComponentRegistry::Factory> t;
    return t;
}
Table<DataRegistry::Factory>& Data() {
    static Table<DataRegistry::Factory> t;
    return t;
}
}  // namespace

// Under the Itanium C++ ABI a name such as "N3eng6ButtonE" becomes "eng::Button". The buffer comes
// from malloc, hence std::free as the deleter; if demangling fails, the raw name is returned.
std::string ReadableTypeName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> d(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && d ? d.get() : type.name();
}

// Adding a name again replaces its factory. The constant true lets a registration stand as the
// initializer of a variable.
bool ComponentRegistry::Add(const std::string& name, const std::type_info& type, Factory factory) {
    auto& t = Components();
    t.byName[name] = std::move(factory);
    t.names[std::type_index(type)] = name;
    Component::NameType(type, name);
    return true;
}

std::unique_ptr<Component> ComponentRegistry::Make(const std::string& name) {
    auto& t = Components();
    auto it = t.byName.find(name);
    return it == t.byName.end() ? nullptr : it->second();
}

// The pointer stays valid while other types are added, because map entries do not move; prototypes
// rely on this when they keep it for instancing.
const ComponentRegistry::Factory* ComponentRegistry::Find(const std::string& name) {
    auto& t = Components();
    auto it = t.byName.find(name);
    return it == t.byName.end() ? nullptr : &it->second;
}

bool ComponentRegistry::Has(const std::string& name) { return Components().byName.count(name) > 0; }

std::string ComponentRegistry::NameOf(const std::type_info& type) {
    auto& t = Components();
    auto it = t.names.find(std::type_index(type));
    return it == t.names.end() ? std::string() : it->second;
}

// The names come out sorted, following the map's order.
std::vector<std::string> ComponentRegistry::Names() {
    std::vector<std::string> out;
    for (auto& [name, f] : Components().byName) out.push_back(name);
    return out;
}

bool DataRegistry::Add(const std::string& name, const std::type_info& type, Factory factory) {
    auto& t = Data();
    t.byName[name] = std::move(factory);
    t.names[std::type_index(type)] = name;
    return true;
}

std::shared_ptr<DataAsset> DataRegistry::Make(const std::string& name) {
    auto& t = Data();
    auto it = t.byName.find(name);
    return it == t.byName.end() ? nullptr : it->second();
}

bool DataRegistry::Has(const std::string& name) { return Data().byName.count(name) > 0; }

std::string DataRegistry::NameOf(const std::type_info& type) {
    auto& t = Data();
    auto it = t.names.find(std::type_index(type));
    return it == t.names.end() ? std::string() : it->second;
}

}  // namespace eng
