#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Component;

// Type name -> factory, so scene files can create components.
class ComponentRegistry {
public:
    using Factory = std::function<std::unique_ptr<Component>()>;

    static bool Register(const std::string& typeName, Factory factory);
    // Null when the type is unknown.
    static std::unique_ptr<Component> Create(const std::string& typeName);
    // Every registered type name, in order.
    static std::vector<std::string> TypeNames();
};

}  // namespace engine

// Registers a component type under its class name; use once in the class's source file.
#define ENGINE_REGISTER_COMPONENT(Type)                                                     \
    [[maybe_unused]] static const bool Type##_registered = ::engine::ComponentRegistry::Register( \
        #Type, [] { return std::unique_ptr<::engine::Component>(new Type()); })
