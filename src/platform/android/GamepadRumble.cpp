/*
 * Forwards a pulse to whichever gamepad is current at the time of the call.
 */
#include "platform/android/GamepadRumble.h"

#include "platform/input/Gamepad.h"

namespace engine {

bool RumbleCurrentGamepad(float strength, std::uint32_t milliseconds) {
    const Gamepad* pad = Gamepad::Current();
    return pad && pad->Rumble(strength, milliseconds);
}

}  // namespace engine
