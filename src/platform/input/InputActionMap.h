#pragma once

#include "platform/input/ControlPath.h"
#include "platform/input/InputAction.h"
#include "platform/input/InputBinding.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class InputActionAsset;
class InputSystem;

// A named set of actions and their bindings ("Player", "UI"). Each map resolves its
// bindings against the connected devices while any of its actions is enabled, and again
// whenever a device comes, goes or changes; maps never share state, so any number of them
// can listen to the same controls.
class InputActionMap {
public:
    InputActionMap(std::string name, std::string id);
    ~InputActionMap();
    InputActionMap(const InputActionMap&) = delete;
    InputActionMap& operator=(const InputActionMap&) = delete;

    const std::string& Name() const { return _name; }
    const std::string& Id() const { return _id; }
    InputActionAsset* Asset() const { return _asset; }
    // In stored order.
    const std::vector<InputAction*>& Actions() const { return _actionList; }
    const std::vector<InputBinding>& Bindings() const { return _bindings; }

    // By name, ignoring ASCII case; null when missing, or std::out_of_range when asked to throw.
    InputAction* FindAction(std::string_view name, bool throwIfNotFound = false) const;

    // Building (the asset reader): actions first, then bindings, which must name an action
    // of this map, with each composite before its parts. Throws std::invalid_argument.
    InputAction& AddAction(std::string name, std::string id, InputActionType type, std::string expectedControlType,
                           bool initialStateCheck);
    void AddBinding(InputBinding binding);

    // Every action of the map.
    void Enable();
    void Disable();
    // True while any of its actions is enabled.
    bool Enabled() const { return _enabledCount > 0; }

private:
    friend class InputAction;
    friend class InputActionAsset;
    friend class InputSystem;

    enum class Direction { Up, Down, Left, Right };
    struct Composite {
        std::vector<std::pair<ControlPath, Direction>> parts;
    };
    struct BindingPath {
        int binding;
        int action;
        std::unique_ptr<ControlPath> path;  // null for a composite
        std::unique_ptr<Composite> composite;
    };
    // One input of an action: a bound control, or a whole composite.
    struct Source {
        int action = 0;
        InputControl* control = nullptr;  // null for a composite
        int partsBegin = 0, partsEnd = 0;
        Vector2 value;
        ControlType type = ControlType::None;
        InputControl* lastControl = nullptr;
        int touchedEvent = -1;
    };
    struct Part {
        InputControl* control;
        Direction direction;
    };

    std::vector<InputControl*> ControlsOf(const InputAction& action) const;
    void ActionEnabled(InputAction& action);
    void ActionDisabled(InputAction& action);
    void Resolve();
    void Unresolve();
    void Listen(int source, bool on);
    void ListenAll(const InputAction& action, bool on);
    void Refresh(Source& source) const;
    Vector2 CompositeValue(const Source& source) const;

    // The input system's side.
    void ControlChanged(int source, InputControl& control, int eventNumber);
    void ProcessChanges();
    void RunInitialStateChecks();
    void SystemGone();

    void Evaluate(InputAction& action, InputControl* changed);
    void Pass(InputAction& action, Source& source);

    std::string _name;
    std::string _id;
    InputActionAsset* _asset = nullptr;
    std::vector<std::unique_ptr<InputAction>> _actions;
    std::vector<InputAction*> _actionList;
    std::vector<InputBinding> _bindings;
    std::vector<BindingPath> _paths;

    InputSystem* _system = nullptr;  // while attached: some action enabled
    bool _resolved = false;
    int _enabledCount = 0;
    std::vector<Source> _sources;
    std::vector<Part> _parts;
    std::vector<int> _dirty;  // sources changed in the event being processed
    std::vector<InputAction*> _settle;  // Value and Button actions among them
    std::vector<InputControl*> _settleControls;
};

}  // namespace engine
