#pragma once

#include "platform/input/InputDevice.h"

#include <string>

namespace engine {

// A joystick that is not a game controller: its main stick (dead zone applied, y up)
// and its trigger, which counts as Submit.
class Joystick final : public InputDevice {
public:
    explicit Joystick(std::string displayName = "Joystick");

    InputControl& Stick() const { return *_stick; }
    InputControl& Trigger() const { return *_trigger; }

private:
    InputControl* _stick;
    InputControl* _trigger;
};

}  // namespace engine
