#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class InputControl;
class InputDevice;

// A parsed control path: "<Gamepad>/leftStick/up", "*/{Submit}", "<Touchscreen>/touch*/press",
// "<Keyboard>/#(F)". A device layout in angle brackets (or "*" for any device), then one
// step per level of controls: a name (with '*' matching any run of characters), a usage in
// braces, or "#(c)" for the control whose display name is c (the key that types c). Every
// comparison ignores ASCII case.
class ControlPath {
public:
    // Throws std::invalid_argument with the reason when `path` is malformed.
    explicit ControlPath(std::string_view path);

    const std::string& Text() const { return _text; }
    bool MatchesDevice(const InputDevice& device) const;
    // Appends the matching controls of `device` in layout order.
    void Resolve(const InputDevice& device, std::vector<InputControl*>& out) const;

private:
    enum class StepKind { Name, Usage, DisplayName };
    struct Step {
        StepKind kind;
        std::string text;
    };
    bool Matches(const Step& step, const InputControl& control) const;

    std::string _text;
    std::string _layout;  // empty: any device
    std::vector<Step> _steps;
};

}  // namespace engine
