#pragma once

#include "platform/input/Finger.h"
#include "platform/input/InputDevice.h"

#include <array>
#include <deque>
#include <string>

namespace engine {

// A touchscreen with ten touch slots "touch0" .. "touch9", each with "press" and
// "position" (screen pixels from the lower-left corner, y up).
class Touchscreen final : public InputDevice {
public:
    static constexpr int MaxTouches = 10;

    explicit Touchscreen(std::string displayName = "Touchscreen");

    // The touchscreen used or connected last, or null.
    static Touchscreen* Current();

    InputControl& TouchPress(int index) const { return *_press[static_cast<size_t>(index)]; }
    InputControl& TouchPosition(int index) const { return *_position[static_cast<size_t>(index)]; }
    Finger& FingerAt(int index) { return _fingers[static_cast<size_t>(index)]; }

private:
    std::array<InputControl*, MaxTouches> _press{};
    std::array<InputControl*, MaxTouches> _position{};
    std::deque<Finger> _fingers;
};

}  // namespace engine
