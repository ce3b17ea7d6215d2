#pragma once

#include "platform/input/InputDevice.h"

#include <string>

namespace engine {

// A mouse: position in screen pixels from the lower-left corner (y up), buttons, and the
// wheel's scroll of the latest frame in notches (back to zero in the next update).
class Mouse final : public InputDevice {
public:
    explicit Mouse(std::string displayName = "Mouse");

    // The mouse used or connected last, or null.
    static Mouse* Current();

    InputControl& Position() const { return *_position; }
    InputControl& Scroll() const { return *_scroll; }
    InputControl& LeftButton() const { return *_left; }
    InputControl& RightButton() const { return *_right; }
    InputControl& MiddleButton() const { return *_middle; }
    InputControl& ForwardButton() const { return *_forward; }
    InputControl& BackButton() const { return *_back; }

private:
    InputControl* _position;
    InputControl* _scroll;
    InputControl* _left;
    InputControl* _right;
    InputControl* _middle;
    InputControl* _forward;
    InputControl* _back;
};

}  // namespace engine
