/*
 * Holds the state of one action and turns phase changes into Started, Performed and Canceled
 * callbacks. Report stores the new state before it raises an event, so handlers can read either
 * the context or the action. Handlers may disable the action from inside a callback, and both
 * Report and Disable are ordered to allow that.
 */
#include "platform/input/InputAction.h"

#include "platform/input/InputActionMap.h"

#include <stdexcept>

namespace engine {

InputAction::InputAction(InputActionMap& map, std::string name, std::string id, InputActionType type,
                         std::string expectedControlType, bool initialStateCheck)
    : _map(&map), _name(std::move(name)), _id(std::move(id)), _type(type),
      _expectedControlType(std::move(expectedControlType)), _initialStateCheck(initialStateCheck) {}

std::vector<const InputBinding*> InputAction::Bindings() const {
    std::vector<const InputBinding*> out;
    for (int b : _bindings) out.push_back(&_map->Bindings()[static_cast<size_t>(b)]);
    return out;
}

std::vector<InputControl*> InputAction::Controls() const { return _map->ControlsOf(*this); }

void InputAction::Enable() {
    // Enabling twice must not reset an action that is in progress.
    if (Enabled()) return;
    _phase = InputActionPhase::Waiting;
    _value = {};
    _activeControl = nullptr;
    _driver = -1;
    // Called last, so the map sees an action that is already waiting and has no leftover value,
    // control or driver.
    _map->ActionEnabled(*this);
}

void InputAction::Disable() {
    if (!Enabled()) return;
    const InputActionPhase was = _phase;
    // Disabled before the callback, so a handler that disables again does nothing.
    _phase = InputActionPhase::Disabled;
    _initialCheckPending = false;
    _map->ActionDisabled(*this);
    // Only an action in progress owes its listeners a cancel. The context's value stays at rest
    // while its type is kept, so a handler can still read it as the usual kind.
    if (was == InputActionPhase::Started || was == InputActionPhase::Performed) {
        CallbackContext context;
        context._action = this;
        context._phase = InputActionPhase::Canceled;
        context._control = _activeControl;
        context._type = _valueType;
        _value = {};
        Canceled.Invoke(context);
    }
    _value = {};
}

void InputAction::Report(InputActionPhase phase, Vector2 value, ControlType type, InputControl* control) {
    _phase = phase;
    _value = value;
    // A None type or a null control keeps the last known one.
    if (type != ControlType::None) _valueType = type;
    if (control) _activeControl = control;
    CallbackContext context;
    context._action = this;
    context._phase = phase;
    context._control = _activeControl;
    context._value = value;
    context._type = _valueType;
    switch (phase) {
        case InputActionPhase::Started: Started.Invoke(context); break;
        case InputActionPhase::Performed: Performed.Invoke(context); break;
        case InputActionPhase::Canceled: Canceled.Invoke(context); break;
        default: break;
    }
    // A handler may have disabled the action during the callback, so the phase is tested again;
    // otherwise Disabled would be overwritten with Waiting.
    if (phase == InputActionPhase::Canceled && _phase == InputActionPhase::Canceled) _phase = InputActionPhase::Waiting;
}

Vector2 InputAction::Checked(Vector2 value, ControlType type, bool wantVector) {
    // With no type known yet, either kind of read gives zero instead of throwing.
    if (type == ControlType::None) return {};
    if ((type == ControlType::Vector2) != wantVector)
        throw std::logic_error(wantVector ? "input action: reading a Vector2 from a scalar control"
                                          : "input action: reading a float from a Vector2 control");
    return value;
}

template <>
float InputAction::CallbackContext::ReadValue<float>() const {
    // Scalars travel in the x component.
    return Checked(_value, _type, false).x;
}
template <>
Vector2 InputAction::CallbackContext::ReadValue<Vector2>() const {
    return Checked(_value, _type, true);
}
template <>
float InputAction::ReadValue<float>() const {
    return Checked(_value, _valueType, false).x;
}
template <>
Vector2 InputAction::ReadValue<Vector2>() const {
    return Checked(_value, _valueType, true);
}

}  // namespace engine
