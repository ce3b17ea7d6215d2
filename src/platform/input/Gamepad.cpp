/*
 * Builds the fixed set of gamepad controls and keeps a pointer to each for the accessors. The
 * static lookups go through the current InputSystem and give null or an empty list when there is
 * none.
 */
#include "platform/input/Gamepad.h"

#include "platform/input/InputSystem.h"

namespace engine {

// Face buttons are keyed by position and only their display names vary. With Nintendo() names the
// south button shows "B" and the east one "A", yet south still carries Submit and east still
// carries Cancel.
Gamepad::Gamepad(std::string displayName, FaceButtonNames names) : InputDevice({"Gamepad"}, std::move(displayName)) {
    _dpad = &AddDpad(nullptr, "dpad");
    _south = &AddButton(nullptr, "buttonSouth", names.south, {"Submit"});
    _north = &AddButton(nullptr, "buttonNorth", names.north);
    _east = &AddButton(nullptr, "buttonEast", names.east, {"Back", "Cancel"});
    _west = &AddButton(nullptr, "buttonWest", names.west);
    _leftStickPress = &AddButton(nullptr, "leftStickPress");
    _rightStickPress = &AddButton(nullptr, "rightStickPress");
    _leftShoulder = &AddButton(nullptr, "leftShoulder");
    _rightShoulder = &AddButton(nullptr, "rightShoulder");
    _start = &AddButton(nullptr, "start");
    _select = &AddButton(nullptr, "select");
    _leftStick = &AddStick(nullptr, "leftStick");
    _rightStick = &AddStick(nullptr, "rightStick");
    _leftTrigger = &AddButton(nullptr, "leftTrigger");
    _rightTrigger = &AddButton(nullptr, "rightTrigger");
}

Gamepad* Gamepad::Current() {
    const InputSystem* system = InputSystem::Instance();
    return system ? system->Current<Gamepad>() : nullptr;
}

std::vector<Gamepad*> Gamepad::All() {
    const InputSystem* system = InputSystem::Instance();
    return system ? system->All<Gamepad>() : std::vector<Gamepad*>{};
}

InputControl& Gamepad::Button(FaceButton button) const {
    switch (button) {
        case FaceButton::South: return *_south;
        case FaceButton::East: return *_east;
        case FaceButton::West: return *_west;
        case FaceButton::North: return *_north;
    }
    // Reached only by a value outside the four enumerators; it keeps the returned reference valid.
    return *_south;
}

}  // namespace engine
