/*
 * Builds an action asset from JSON text and offers lookups over its maps. FromJson works
 * downwards: a Reader checks each object's keys and types, ReadMap and ReadScheme turn the objects
 * into maps and schemes, and errors carry the path of the object at fault. Enable, Disable and the
 * searches then run over the maps in stored order.
 */
#include "platform/input/InputActionAsset.h"

#include "platform/core/JsonFile.h"
#include "platform/core/JsonNumber.h"
#include "platform/input/AsciiCase.h"

#include <nlohmann/json.hpp>

#include <initializer_list>
#include <stdexcept>

namespace engine {

namespace {
using nlohmann::json;

// Reads one JSON object strictly: every key must be known, and each read checks its type.
class Reader {
public:
    // Keeps a reference to `value`, so the parsed document must outlive the reader. Refusing
    // unknown keys makes a misspelt optional key an error instead of a silent default.
    Reader(const json& value, std::string where, std::initializer_list<const char*> keys) : _value(value), _where(std::move(where)) {
        if (!value.is_object()) Fail("expected an object");
        for (const auto& [key, _] : value.items()) {
            bool known = false;
            for (const char* k : keys) known = known || key == k;
            if (!known) Fail("unknown key \"" + key + "\"");
        }
    }
    std::string String(const char* key, bool required) const {
        const json* v = Find(key, required, &json::is_string, "a string");
        return v ? v->get<std::string>() : std::string();
    }
    bool Bool(const char* key) const {
        const json* v = Find(key, false, &json::is_boolean, "true or false");
        return v && v->get<bool>();
    }
    const json& Array(const char* key, bool required) const {
        // Static, so the reference returned for an absent optional array stays valid after the
        // call.
        static const json empty = json::array();
        const json* v = Find(key, required, &json::is_array, "an array");
        return v ? *v : empty;
    }
    // Nested readers build on this, giving locations such as "input actions.maps[0].actions[2]".
    std::string Where(const char* key, size_t index) const { return _where + "." + key + "[" + std::to_string(index) + "]"; }
    [[noreturn]] void Fail(const std::string& message) const { throw std::runtime_error(_where + ": " + message); }

private:
    // Returns null only for an absent optional key. A key that is present with a JSON null still
    // fails the type check.
    const json* Find(const char* key, bool required, bool (json::*is)() const noexcept, const char* kind) const {
        const auto it = _value.find(key);
        if (it == _value.end()) {
            if (required) Fail(std::string("missing \"") + key + "\"");
            return nullptr;
        }
        if (!((*it).*is)()) Fail(std::string("\"") + key + "\" must be " + kind);
        return &*it;
    }
    const json& _value;
    std::string _where;
};

// The match is exact, case included. No return is needed at the end because Fail never returns.
InputActionType ParseType(const Reader& r, const std::string& type) {
    if (type == "Value") return InputActionType::Value;
    if (type == "Button") return InputActionType::Button;
    if (type == "PassThrough") return InputActionType::PassThrough;
    r.Fail("unknown action type \"" + type + "\" (Value, Button or PassThrough)");
}

// Adds the JSON location to a std::invalid_argument thrown by `f`. Failures from a Reader inside
// `f` are std::runtime_error, so they pass through without a second prefix.
template <class F>
void Guard(const Reader& r, F&& f) {
    try {
        f();
    } catch (const std::invalid_argument& e) {
        r.Fail(e.what());
    }
}

std::unique_ptr<InputActionMap> ReadMap(const json& value, const std::string& where) {
    const Reader r(value, where, {"name", "id", "actions", "bindings"});
    auto map = std::make_unique<InputActionMap>(r.String("name", true), r.String("id", false));
    // Actions are added before the bindings, because a binding refers to its action by name.
    const json& actions = r.Array("actions", true);
    for (size_t i = 0; i < actions.size(); ++i) {
        const Reader a(actions[i], r.Where("actions", i),
                       {"name", "type", "id", "expectedControlType", "processors", "interactions", "initialStateCheck"});
        const InputActionType type = ParseType(a, a.String("type", true));
        // Both keys are accepted as long as their text is empty.
        if (!a.String("processors", false).empty() || !a.String("interactions", false).empty())
            a.Fail("interactions and processors are not supported");
        Guard(a, [&] {
            map->AddAction(a.String("name", true), a.String("id", false), type, a.String("expectedControlType", false),
                           a.Bool("initialStateCheck"));
        });
    }
    const json& bindings = r.Array("bindings", true);
    for (size_t i = 0; i < bindings.size(); ++i) {
        const Reader b(bindings[i], r.Where("bindings", i),
                       {"name", "id", "path", "interactions", "processors", "groups", "action", "isComposite",
                        "isPartOfComposite"});
        // The values are matched to the fields of InputBinding by position, so this order must
        // follow its declaration. "path" and "action" must be present, while the other keys
        // default to empty or false.
        InputBinding binding{b.String("name", false),         b.String("id", false),     b.String("path", true),
                             b.String("interactions", false), b.String("processors", false), b.String("groups", false),
                             b.String("action", true),        b.Bool("isComposite"),     b.Bool("isPartOfComposite")};
        Guard(b, [&] { map->AddBinding(std::move(binding)); });
    }
    return map;
}

InputControlScheme ReadScheme(const json& value, const std::string& where) {
    const Reader r(value, where, {"name", "bindingGroup", "devices"});
    InputControlScheme scheme{r.String("name", true), r.String("bindingGroup", false), {}};
    // A scheme without a group of its own uses its name as the group.
    if (scheme.bindingGroup.empty()) scheme.bindingGroup = scheme.name;
    const json& devices = r.Array("devices", false);
    for (size_t i = 0; i < devices.size(); ++i) {
        const Reader d(devices[i], r.Where("devices", i), {"devicePath", "isOptional", "isOR"});
        scheme.devices.push_back({d.String("devicePath", true), d.Bool("isOptional"), d.Bool("isOR")});
    }
    return scheme;
}
}  // namespace

std::unique_ptr<InputActionAsset> InputActionAsset::FromJson(std::string_view text) {
    const json root = ParseJson(text, "input actions");
    const Reader r(root, "input actions", {"version", "name", "maps", "controlSchemes"});
    // An absent version is accepted. The integer test runs before the conversion, so 1.0 or "1" is
    // refused like any other unsupported version.
    if (const auto v = root.find("version"); v != root.end() && (!v->is_number_integer() || JsonNumberAs<int>(*v) != 1))
        r.Fail("unsupported \"version\" (only 1)");

    // The constructor is private, which std::make_unique could not call.
    std::unique_ptr<InputActionAsset> asset(new InputActionAsset());
    asset->_name = r.String("name", false);
    const json& maps = r.Array("maps", true);
    for (size_t i = 0; i < maps.size(); ++i) {
        auto map = ReadMap(maps[i], r.Where("maps", i));
        // The lookup ignores ASCII case, so "UI" and "ui" clash. It has to run before the new map
        // joins the list, or the map would find itself.
        if (asset->FindActionMap(map->Name())) r.Fail("action map \"" + map->Name() + "\" appears twice");
        // The asset lives on the heap, so this back pointer stays good when the unique_ptr is
        // returned.
        map->_asset = asset.get();
        // Taken before the move below, which leaves `map` null. Both lists keep the same order;
        // `_maps` owns the maps and `_mapList` only points to them.
        asset->_mapList.push_back(map.get());
        asset->_maps.push_back(std::move(map));
    }
    const json& schemes = r.Array("controlSchemes", false);
    for (size_t i = 0; i < schemes.size(); ++i) asset->_controlSchemes.push_back(ReadScheme(schemes[i], r.Where("controlSchemes", i)));
    return asset;
}

std::vector<InputAction*> InputActionAsset::Actions() const {
    std::vector<InputAction*> out;
    for (InputActionMap* map : _mapList) out.insert(out.end(), map->Actions().begin(), map->Actions().end());
    return out;
}

InputActionMap* InputActionAsset::FindActionMap(std::string_view name, bool throwIfNotFound) const {
    for (InputActionMap* map : _mapList)
        if (EqualsIgnoreCase(map->Name(), name)) return map;
    if (throwIfNotFound)
        throw std::out_of_range("input action map '" + std::string(name) + "' not found in '" + _name + "'");
    return nullptr;
}

// Splits at the first '/': "UI/Navigate" looks for Navigate in the map UI alone, and a missing map
// counts as a missing action, so the exception names the whole path. Without a slash, the first
// map in stored order that has the action wins.
InputAction* InputActionAsset::FindAction(std::string_view name, bool throwIfNotFound) const {
    InputAction* found = nullptr;
    if (const size_t slash = name.find('/'); slash != std::string_view::npos) {
        if (InputActionMap* map = FindActionMap(name.substr(0, slash))) found = map->FindAction(name.substr(slash + 1));
    } else {
        for (InputActionMap* map : _mapList)
            if ((found = map->FindAction(name))) break;
    }
    if (!found && throwIfNotFound)
        throw std::out_of_range("input action '" + std::string(name) + "' not found in '" + _name + "'");
    return found;
}

void InputActionAsset::Enable() {
    for (InputActionMap* map : _mapList) map->Enable();
}

void InputActionAsset::Disable() {
    for (InputActionMap* map : _mapList) map->Disable();
}

// One enabled map is enough; an asset with no maps reports false.
bool InputActionAsset::Enabled() const {
    for (InputActionMap* map : _mapList)
        if (map->Enabled()) return true;
    return false;
}

}  // namespace engine
