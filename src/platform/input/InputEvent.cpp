/*
 * Turns control values into slot writes for one device and collects them in a fixed array until
 * the input system applies them. Both Set overloads check the device, then the control's reader,
 * and only then append; they return the event so that calls can be chained.
 */
#include "platform/input/InputEvent.h"

#include "platform/input/InputDevice.h"

#include <stdexcept>

namespace engine {

void InputEvent::Add(int slot, float value) {
    if (_count == MaxWrites) throw std::invalid_argument("input event: too many values for one event");
    _writes[static_cast<size_t>(_count++)] = {slot, value};
}

static void CheckDevice(const InputDevice& device, const InputControl& control) {
    // Slots index one device's state, so a control of another device would write to an unrelated
    // slot.
    if (&control.Device() != &device)
        throw std::invalid_argument("input event: control " + control.Path() + " belongs to another device");
}

InputEvent& InputEvent::Set(InputControl& control, float value) {
    CheckDevice(*_device, control);
    if (control._reader != InputControl::Reader::Scalar)
        throw std::invalid_argument("input event: " + control.Path() + " takes no scalar value");
    Add(control._slots[0], value);
    return *this;
}

InputEvent& InputEvent::Set(InputControl& control, Vector2 value) {
    CheckDevice(*_device, control);
    if (control._reader == InputControl::Reader::Vector) {
        Add(control._slots[0], value.x);
        Add(control._slots[1], value.y);
    } else if (control._reader == InputControl::Reader::Dpad) {
        // The four slots run up, down, left, right: (-1, 0.5) writes 1, 0, 1, 0, and a zero axis
        // presses neither side.
        Add(control._slots[0], value.y > 0 ? 1.0f : 0.0f);
        Add(control._slots[1], value.y < 0 ? 1.0f : 0.0f);
        Add(control._slots[2], value.x < 0 ? 1.0f : 0.0f);
        Add(control._slots[3], value.x > 0 ? 1.0f : 0.0f);
    } else {
        throw std::invalid_argument("input event: " + control.Path() + " takes no vector value");
    }
    return *this;
}

}  // namespace engine
