#pragma once

#include "platform/input/InputControl.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A keyboard, mouse, gamepad, touchscreen or joystick, real or virtual. The input
// system owns every device; a removed device stays valid (and reads as not added)
// until its engine ends, so handles kept by game code never dangle.
class InputDevice {
public:
    virtual ~InputDevice() = default;
    InputDevice(const InputDevice&) = delete;
    InputDevice& operator=(const InputDevice&) = delete;

    // Unique in its engine, never reused.
    int Id() const { return _id; }
    // "Gamepad3": the layout and the id.
    std::string Name() const;
    // What the platform calls the device ("Xbox Series X Controller").
    const std::string& DisplayName() const { return _displayName; }
    // "Keyboard", "Mouse", "Gamepad", "Touchscreen", "Joystick".
    const std::string& Layout() const { return _layouts.front(); }
    // Whether a path's "<Layout>" names this device (a mouse is also a "Pointer"); case-insensitive.
    bool IsLayout(std::string_view layout) const;
    // False once the device has been removed.
    bool Added() const { return _added; }

    // Top-level controls in layout order.
    const std::vector<InputControl*>& Controls() const { return _topLevel; }
    // Every control, parents before their children.
    const std::vector<InputControl*>& AllControls() const { return _all; }
    // A control by its path below the device ("leftStick/up"), case-insensitive; null when absent.
    InputControl* Control(std::string_view path) const;

protected:
    InputDevice(std::initializer_list<std::string> layouts, std::string displayName);

    // Layout builders for the device kinds; each control gets its own state slots.
    InputControl& AddButton(InputControl* parent, std::string name, std::string displayName = {},
                            std::vector<std::string> usages = {});
    InputControl& AddAxis(InputControl* parent, std::string name);
    // A Vector2 with "x" and "y" children.
    InputControl& AddVector(InputControl* parent, std::string name);
    // A Vector2 with "up", "down", "left", "right" (button-like, clamped halves of the axes) and "x", "y".
    InputControl& AddStick(InputControl* parent, std::string name);
    // Four buttons "up", "down", "left", "right" read together as a normalised Vector2.
    InputControl& AddDpad(InputControl* parent, std::string name);
    // A control that only groups children ("touch0").
    InputControl& AddGroup(InputControl* parent, std::string name);
    static void SetDisplayName(InputControl& control, std::string displayName) { control._displayName = std::move(displayName); }
    // A control that holds one frame's amount (scroll) and returns to zero in the next update.
    void MarkAsDelta(InputControl& control) { _deltas.push_back(&control); }

private:
    friend class InputSystem;

    InputControl& NewControl(InputControl* parent, std::string name, ControlType type);
    int NewSlot();
    void Read(InputControl& control, InputControl::Reader reader, std::initializer_list<int> slots);

    int _id = 0;
    bool _added = false;
    long _lastUse = 0;  // when it was added or last changed a control
    std::vector<std::string> _layouts;
    std::string _displayName;
    std::vector<std::unique_ptr<InputControl>> _storage;
    std::vector<InputControl*> _topLevel;
    std::vector<InputControl*> _all;
    std::vector<InputControl*> _deltas;
    std::vector<float> _state;
    std::vector<std::vector<InputControl*>> _dependents;  // per state slot: the controls that read it
};

}  // namespace engine
