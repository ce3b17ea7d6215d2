#pragma once

#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/input/InputControl.h"

#include <string>
#include <vector>

namespace engine {

class InputActionMap;
class InputDevice;
struct InputBinding;

// Value: follows the most actuated of its bound controls; started and performed when it
// leaves rest, performed at every change, cancelled back at rest. Button: started when
// actuated, performed at the press point, cancelled on release. PassThrough: performed at
// every change of any bound control, each on its own, rest included.
enum class InputActionType { Value, Button, PassThrough };
enum class InputActionPhase { Disabled, Waiting, Started, Performed, Canceled };

// One action of an action map. Its callbacks run in the input update at the start of a
// frame, on the main thread; disabling an action that is in progress cancels it.
class InputAction {
public:
    // What a callback gets: the action, its phase, the value and the control that produced it.
    class CallbackContext {
    public:
        InputAction& Action() const { return *_action; }
        InputActionPhase Phase() const { return _phase; }
        // The control that changed (null when the action was cancelled by a disable with no
        // control in play); its device routes input per pad.
        InputControl* Control() const { return _control; }
        InputDevice* Device() const { return _control ? &_control->Device() : nullptr; }
        // float for buttons and axes, Vector2 for sticks, composites and positions; the wrong
        // kind throws std::logic_error. A cancelled action reads the rest value.
        template <class T>
        T ReadValue() const;
        // Vector2 for vector values; Button or Axis for scalars.
        ControlType ValueType() const { return _type; }

    private:
        friend class InputAction;
        friend class InputActionMap;
        InputAction* _action = nullptr;
        InputActionPhase _phase = InputActionPhase::Waiting;
        InputControl* _control = nullptr;
        Vector2 _value;
        ControlType _type = ControlType::None;
    };

    InputAction(const InputAction&) = delete;
    InputAction& operator=(const InputAction&) = delete;

    const std::string& Name() const { return _name; }
    const std::string& Id() const { return _id; }
    InputActionType Type() const { return _type; }
    const std::string& ExpectedControlType() const { return _expectedControlType; }
    bool InitialStateCheck() const { return _initialStateCheck; }
    InputActionMap& ActionMap() const { return *_map; }
    // The action's bindings in stored order (composites followed by their parts).
    std::vector<const InputBinding*> Bindings() const;
    // The controls its bindings resolve to on the connected devices.
    std::vector<InputControl*> Controls() const;

    void Enable();
    void Disable();
    bool Enabled() const { return _phase != InputActionPhase::Disabled; }
    InputActionPhase Phase() const { return _phase; }
    // The current value (rest while disabled); same kinds as CallbackContext::ReadValue.
    template <class T>
    T ReadValue() const;
    // The control that drove the latest callback, or null.
    InputControl* ActiveControl() const { return _activeControl; }

    Event<const CallbackContext&> Started;
    Event<const CallbackContext&> Performed;
    Event<const CallbackContext&> Canceled;

private:
    friend class InputActionMap;

    InputAction(InputActionMap& map, std::string name, std::string id, InputActionType type,
                std::string expectedControlType, bool initialStateCheck);
    // Moves to `phase` and raises its callback with the value and the control.
    void Report(InputActionPhase phase, Vector2 value, ControlType type, InputControl* control);
    static Vector2 Checked(Vector2 value, ControlType type, bool wantVector);

    InputActionMap* _map;
    int _index = 0;  // in its map
    std::string _name;
    std::string _id;
    InputActionType _type;
    std::string _expectedControlType;
    bool _initialStateCheck;
    std::vector<int> _bindings;  // indexes into the map's bindings
    std::vector<int> _sources;   // indexes into the map's resolved sources

    InputActionPhase _phase = InputActionPhase::Disabled;
    Vector2 _value;
    ControlType _valueType = ControlType::None;
    InputControl* _activeControl = nullptr;
    int _driver = -1;  // the source a Value or Button action follows
    bool _initialCheckPending = false;
};

template <>
float InputAction::CallbackContext::ReadValue<float>() const;
template <>
Vector2 InputAction::CallbackContext::ReadValue<Vector2>() const;
template <>
float InputAction::ReadValue<float>() const;
template <>
Vector2 InputAction::ReadValue<Vector2>() const;

}  // namespace engine
