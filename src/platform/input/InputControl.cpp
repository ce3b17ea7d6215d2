/*
 * Derives a control's value from its device's state slots and answers questions about its path,
 * children, usages and presses. Evaluate only computes a result from the state it is given;
 * Magnitude works on the stored _value, so it does not change until that is replaced.
 */
#include "platform/input/InputControl.h"

#include "platform/input/AsciiCase.h"
#include "platform/input/InputDevice.h"
#include "platform/input/InputSystem.h"

#include <cmath>

namespace engine {

InputControl::InputControl(InputDevice& device, InputControl* parent, std::string name, ControlType type)
    : _device(&device), _parent(parent), _name(std::move(name)), _displayName(_name), _type(type) {}

std::string InputControl::Path() const {
    std::string path = _parent ? _parent->Path() : "/" + _device->Name();
    return path + "/" + _name;
}

InputControl* InputControl::Child(std::string_view name) const {
    for (InputControl* c : _children)
        if (EqualsIgnoreCase(c->_name, name)) return c;
    return nullptr;
}

bool InputControl::HasUsage(std::string_view usage) const {
    for (const std::string& u : _usages)
        if (EqualsIgnoreCase(u, usage)) return true;
    return false;
}

float InputControl::Magnitude() const {
    return _type == ControlType::Vector2 ? _value.Magnitude() : std::fabs(_value.x);
}

// The marks start at -1 and hold an update number, so they lapse by themselves once the count
// moves on. Without a system the answer is false.
static bool InLatestUpdate(int update) {
    const InputSystem* system = InputSystem::Instance();
    return system && update == system->UpdateCount();
}

bool InputControl::WasPressedThisFrame() const { return InLatestUpdate(_pressedUpdate); }
bool InputControl::WasReleasedThisFrame() const { return InLatestUpdate(_releasedUpdate); }

Vector2 InputControl::Evaluate(const std::vector<float>& state) const {
    auto at = [&](int i) { return state[static_cast<size_t>(_slots[i])]; };
    switch (_reader) {
        case Reader::None: return {};
        case Reader::Scalar: return {at(0), 0};
        case Reader::Vector: return {at(0), at(1)};
        // Positive and Negative split one axis into two halves that are never below zero: at -0.4
        // Positive gives 0 and Negative gives 0.4.
        case Reader::Positive: return {std::max(at(0), 0.0f), 0};
        case Reader::Negative: return {std::max(-at(0), 0.0f), 0};
        case Reader::Dpad: {
            const Vector2 v{at(3) - at(2), at(0) - at(1)};  // right - left, up - down
            // Keeps a diagonal at length 1, like a single direction.
            return v.x != 0 && v.y != 0 ? v.Normalized() : v;
        }
    }
    return {};
}

}  // namespace engine
