#pragma once

#include "platform/input/InputDevice.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {

// The four face buttons by position.
enum class FaceButton { South, East, West, North };

// A game controller with the standard layout: face buttons by position, shoulders,
// analog triggers (0..1), two sticks (dead zone already applied, -1..1, y up), a dpad,
// start, select and stick presses. The south button counts as Submit, the east one as
// Back and Cancel.
class Gamepad final : public InputDevice {
public:
    // The names printed on the face buttons, South, East, West, North.
    struct FaceButtonNames {
        std::string south, east, west, north;
        static FaceButtonNames Xbox() { return {"A", "B", "X", "Y"}; }
        static FaceButtonNames PlayStation() { return {"Cross", "Circle", "Square", "Triangle"}; }
        static FaceButtonNames Nintendo() { return {"B", "A", "Y", "X"}; }
    };

    Gamepad(std::string displayName, FaceButtonNames names = FaceButtonNames::Xbox());

    // The gamepad used or connected last, or null when no gamepad is connected.
    static Gamepad* Current();
    // The connected gamepads in the order they were connected.
    static std::vector<Gamepad*> All();

    const std::string& FaceButtonDisplayName(FaceButton button) const { return Button(button).DisplayName(); }

    // Rumbles the pad at `strength` (0 to 1); false when it cannot. The back end that
    // owns the pad installs the motor; a pad without one (a virtual pad) cannot rumble.
    using RumbleMotor = std::function<bool(float strength, std::uint32_t milliseconds)>;
    void SetRumbleMotor(RumbleMotor motor) { _rumble = std::move(motor); }
    bool Rumble(float strength, std::uint32_t milliseconds) const { return _rumble && _rumble(strength, milliseconds); }
    InputControl& Button(FaceButton button) const;

    InputControl& ButtonSouth() const { return *_south; }
    InputControl& ButtonEast() const { return *_east; }
    InputControl& ButtonWest() const { return *_west; }
    InputControl& ButtonNorth() const { return *_north; }
    InputControl& LeftShoulder() const { return *_leftShoulder; }
    InputControl& RightShoulder() const { return *_rightShoulder; }
    InputControl& LeftTrigger() const { return *_leftTrigger; }
    InputControl& RightTrigger() const { return *_rightTrigger; }
    InputControl& LeftStick() const { return *_leftStick; }
    InputControl& RightStick() const { return *_rightStick; }
    InputControl& LeftStickPress() const { return *_leftStickPress; }
    InputControl& RightStickPress() const { return *_rightStickPress; }
    InputControl& Dpad() const { return *_dpad; }
    InputControl& Start() const { return *_start; }
    InputControl& Select() const { return *_select; }

private:
    InputControl* _south;
    InputControl* _east;
    InputControl* _west;
    InputControl* _north;
    InputControl* _leftShoulder;
    InputControl* _rightShoulder;
    InputControl* _leftTrigger;
    InputControl* _rightTrigger;
    InputControl* _leftStick;
    InputControl* _rightStick;
    InputControl* _leftStickPress;
    InputControl* _rightStickPress;
    InputControl* _dpad;
    InputControl* _start;
    InputControl* _select;
    RumbleMotor _rumble;
};

}  // namespace engine
