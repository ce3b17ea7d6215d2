#pragma once

#include "platform/core/Math.h"

#include <array>

namespace engine {

class InputControl;
class InputDevice;

// New values for some controls of one device, applied together in the input update:
// a stick's two axes, a touch's press and position.
class InputEvent {
public:
    static constexpr int MaxWrites = 8;

    explicit InputEvent(InputDevice& device) : _device(&device) {}

    // A button, axis or key (scalar), or a whole stick, dpad or position (vector). A
    // derived control (a stick's "up") cannot be set; set the stick. Throws
    // std::invalid_argument for such a control, one of another device or too many writes.
    InputEvent& Set(InputControl& control, float value);
    InputEvent& Set(InputControl& control, Vector2 value);

    InputDevice& Device() const { return *_device; }

private:
    friend class InputSystem;
    struct Write {
        int slot;
        float value;
    };
    void Add(int slot, float value);

    InputDevice* _device;
    std::array<Write, MaxWrites> _writes{};
    int _count = 0;
};

}  // namespace engine
