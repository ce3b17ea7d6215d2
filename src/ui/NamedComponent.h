#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

#include <string>
#include <string_view>

namespace game {

// The `T` of the active scene object so named; logs the scene error, naming `finder`, when the
// object or its component is missing.
template <class T>
T* NamedComponent(std::string_view name, std::string_view finder) {
    engine::GameObject* object = engine::GameObject::Find(name);
    T* found = object ? object->GetComponent<T>() : nullptr;
    if (!found) engine::Log::Error(std::string(finder) + ": no active \"" + std::string(name) + "\" with its component");
    return found;
}

}  // namespace game
