/*
 * Registers the trigger and the stick as top-level controls and keeps pointers to them.
 */
#include "platform/input/Joystick.h"

namespace engine {

Joystick::Joystick(std::string displayName) : InputDevice({"Joystick"}, std::move(displayName)) {
    _trigger = &AddButton(nullptr, "trigger", "Trigger", {"Submit"});
    _stick = &AddStick(nullptr, "stick");
}

}  // namespace engine
