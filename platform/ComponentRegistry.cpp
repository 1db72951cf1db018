#include "platform/ComponentRegistry.h"

namespace cadence {
namespace {

// Node-based, so the addresses of the types stay put as more are added.
std::unordered_map<std::string, ComponentType>& Types() {
    static std::unordered_map<std::string, ComponentType> types;
    return types;
}

// The names a C++ type is registered under, for the lookups that start from a component.
std::unordered_map<std::type_index, std::vector<const ComponentType*>>& TypesByClass() {
    static std::unordered_map<std::type_index, std::vector<const ComponentType*>> types;
    return types;
}

}  // namespace

ComponentType& ComponentRegistry::Add(const std::string& name, std::type_index cppType,
                                      ComponentType::Factory factory) {
    ComponentType& type = Types()[name];
    // Registering again (a second engine in one process) keeps the first set of fields.
    if (!type.create) {
        type.name = name;
        type.create = std::move(factory);
        TypesByClass()[cppType].push_back(&type);
    }
    return type;
}

void ComponentRegistry::VisitHandleFields(Component& component, const HandleVisitor& visit) {
    const auto it = TypesByClass().find(typeid(component));
    if (it == TypesByClass().end()) return;
    for (const ComponentType* type : it->second)
        for (const auto& [name, walk] : type->handleFields)
            walk(component, visit);
}

const ComponentType* ComponentRegistry::Find(std::string_view name) {
    auto it = Types().find(std::string(name));
    return it == Types().end() ? nullptr : &it->second;
}

}  // namespace cadence
