/*
 * Maps type names to factories; registering a name again replaces its factory.
 */
#include "platform/core/ComponentRegistry.h"

#include "platform/core/Component.h"

#include <map>

namespace engine {

namespace {
// The map is built on first use, so static initialisers in other source files can register types
// in whatever order they run.
std::map<std::string, ComponentRegistry::Factory>& Factories() {
    static std::map<std::string, ComponentRegistry::Factory> factories;
    return factories;
}
}  // namespace

bool ComponentRegistry::Register(const std::string& typeName, Factory factory) {
    Factories()[typeName] = std::move(factory);
    return true;
}

std::unique_ptr<Component> ComponentRegistry::Create(const std::string& typeName) {
    auto it = Factories().find(typeName);
    return it == Factories().end() ? nullptr : it->second();
}

std::vector<std::string> ComponentRegistry::TypeNames() {
    std::vector<std::string> names;
    // std::map iterates by key, which gives the sorted order.
    for (const auto& [name, factory] : Factories()) names.push_back(name);
    return names;
}

}  // namespace engine
