#pragma once

#include <initializer_list>
#include <span>
#include <string_view>

namespace game {

// A button message a scene sends and the operation of `T` that it runs.
template <class T>
struct MessageBinding {
    std::string_view message;
    void (T::*operation)();
};

// Runs the operation bound to `message` in the first table that has it; false when none does.
template <class T>
bool RunBoundMessage(T& receiver, std::string_view message, std::initializer_list<std::span<const MessageBinding<T>>> tables) {
    for (auto table : tables)
        for (const auto& binding : table)
            if (binding.message == message) {
                (receiver.*binding.operation)();
                return true;
            }
    return false;
}

}  // namespace game
