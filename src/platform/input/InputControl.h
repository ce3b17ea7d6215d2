#pragma once

#include "platform/core/Math.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class InputDevice;
class InputActionMap;

enum class ControlType { None, Button, Axis, Vector2 };

// One control of an input device: a key, a button, a trigger, a stick or one of its
// directions, a pointer position. Values change only in the input update at the start
// of a frame; a control stays at its address for as long as its device exists.
class InputControl {
public:
    // A button-like control counts as pressed from this actuation on.
    static constexpr float PressPoint = 0.5f;

    InputControl(const InputControl&) = delete;
    InputControl& operator=(const InputControl&) = delete;

    const std::string& Name() const { return _name; }
    // What the control is called to a player: the key's character, "Cross", "A".
    const std::string& DisplayName() const { return _displayName; }
    // "/Gamepad3/leftStick/up".
    std::string Path() const;
    ControlType Type() const { return _type; }
    InputDevice& Device() const { return *_device; }
    InputControl* Parent() const { return _parent; }
    const std::vector<InputControl*>& Children() const { return _children; }
    // Direct child by name, case-insensitive; null when there is none.
    InputControl* Child(std::string_view name) const;
    const std::vector<std::string>& Usages() const { return _usages; }
    bool HasUsage(std::string_view usage) const;

    // Scalar controls keep their value in x.
    float ReadFloat() const { return _value.x; }
    Vector2 ReadVector2() const { return _value; }
    // Absolute value of a scalar, length of a vector.
    float Magnitude() const;
    bool IsActuated() const { return Magnitude() > 0; }
    bool IsPressed() const { return Magnitude() >= PressPoint; }
    // Whether the control crossed the press point, down or up, in the latest input update.
    bool WasPressedThisFrame() const;
    bool WasReleasedThisFrame() const;

private:
    friend class InputDevice;
    friend class InputEvent;
    friend class InputSystem;
    friend class InputActionMap;

    // How the value derives from the device's state slots.
    enum class Reader { None, Scalar, Vector, Positive, Negative, Dpad };
    struct Monitor {
        InputActionMap* map;
        int source;
    };

    InputControl(InputDevice& device, InputControl* parent, std::string name, ControlType type);
    Vector2 Evaluate(const std::vector<float>& state) const;

    InputDevice* _device;
    InputControl* _parent;
    std::string _name;
    std::string _displayName;
    ControlType _type;
    std::vector<InputControl*> _children;
    std::vector<std::string> _usages;
    Reader _reader = Reader::None;
    int _slots[4] = {-1, -1, -1, -1};
    Vector2 _value;
    int _pressedUpdate = -1;
    int _releasedUpdate = -1;
    int _touchedEvent = -1;
    std::vector<Monitor> _monitors;  // action bindings listening while their action is enabled
};

}  // namespace engine
