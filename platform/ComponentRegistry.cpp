#include "platform/ComponentRegistry.h"

namespace cadence {
namespace {

std::unordered_map<std::string, ComponentType>& Types() {
    static std::unordered_map<std::string, ComponentType> types;
    return types;
}

}  // namespace

ComponentType& ComponentRegistry::Add(const std::string& name, ComponentType::Factory factory) {
    ComponentType& type = Types()[name];
    // Registering again (a second engine in one process) keeps the first set of fields.
    if (!type.create) {
        type.name = name;
        type.create = std::move(factory);
    }
    return type;
}

const ComponentType* ComponentRegistry::Find(std::string_view name) {
    auto it = Types().find(std::string(name));
    return it == Types().end() ? nullptr : &it->second;
}

}  // namespace cadence
