/*
 * Builds a fixed set of touch slots, pairing each slot's press and position controls with a finger
 * that reads them by the same index.
 */
#include "platform/input/Touchscreen.h"

#include "platform/input/InputSystem.h"

namespace engine {

Touchscreen::Touchscreen(std::string displayName) : InputDevice({"Touchscreen", "Pointer"}, std::move(displayName)) {
    for (int i = 0; i < MaxTouches; ++i) {
        InputControl& touch = AddGroup(nullptr, "touch" + std::to_string(i));
        const auto at = static_cast<size_t>(i);
        _press[at] = &AddButton(&touch, "press");
        _position[at] = &AddVector(&touch, "position");
        // The finger takes its controls by reference, so both must exist first.
        _fingers.emplace_back(*this, i, *_press[at], *_position[at]);
    }
}

Touchscreen* Touchscreen::Current() {
    const InputSystem* system = InputSystem::Instance();
    return system ? system->Current<Touchscreen>() : nullptr;
}

}  // namespace engine
