/*
 * Registers the pointer's position, scroll and buttons, and finds the current mouse through the
 * input system.
 */
#include "platform/input/Mouse.h"

#include "platform/input/InputSystem.h"

namespace engine {

Mouse::Mouse(std::string displayName) : InputDevice({"Mouse", "Pointer"}, std::move(displayName)) {
    _position = &AddVector(nullptr, "position");
    _scroll = &AddVector(nullptr, "scroll");
    // Lets InputSystem::ResetDeltas zero the scroll at the next update; the position is not marked
    // and keeps its last value.
    MarkAsDelta(*_scroll);
    _left = &AddButton(nullptr, "leftButton", "Left Button");
    _right = &AddButton(nullptr, "rightButton", "Right Button");
    _middle = &AddButton(nullptr, "middleButton", "Middle Button");
    _forward = &AddButton(nullptr, "forwardButton", "Forward");
    _back = &AddButton(nullptr, "backButton", "Back");
}

Mouse* Mouse::Current() {
    const InputSystem* system = InputSystem::Instance();
    return system ? system->Current<Mouse>() : nullptr;
}

}  // namespace engine
