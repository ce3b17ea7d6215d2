#pragma once

#include "platform/input/InputActionMap.h"
#include "platform/input/InputBinding.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// An action asset read from its JSON text: "version" 1, a "name", "maps" (each with a
// "name", "id", "actions" and "bindings") and "controlSchemes". Building leaves every
// action disabled.
class InputActionAsset {
public:
    // Throws std::runtime_error naming the JSON location of the first fault: bad JSON, a
    // missing or mistyped key, an unknown key, an unknown action type, a bad control path,
    // a binding of an unknown action, an interaction or processor (none are supported).
    static std::unique_ptr<InputActionAsset> FromJson(std::string_view text);

    InputActionAsset(const InputActionAsset&) = delete;
    InputActionAsset& operator=(const InputActionAsset&) = delete;

    const std::string& Name() const { return _name; }
    const std::vector<InputActionMap*>& ActionMaps() const { return _mapList; }
    const std::vector<InputControlScheme>& ControlSchemes() const { return _controlSchemes; }
    // Every action of every map, in stored order.
    std::vector<InputAction*> Actions() const;

    // By name, ignoring ASCII case; null when missing, or std::out_of_range when asked to throw.
    InputActionMap* FindActionMap(std::string_view name, bool throwIfNotFound = false) const;
    // "Map/Action", or an action name searched in every map.
    InputAction* FindAction(std::string_view name, bool throwIfNotFound = false) const;

    void Enable();
    void Disable();
    bool Enabled() const;

private:
    InputActionAsset() = default;

    std::string _name;
    std::vector<std::unique_ptr<InputActionMap>> _maps;
    std::vector<InputActionMap*> _mapList;
    std::vector<InputControlScheme> _controlSchemes;
};

}  // namespace engine
