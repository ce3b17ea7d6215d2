/*
 * Turns a player action into the display names of its keys, by filtering its bindings to the
 * keyboard scheme and resolving their paths against the current keyboard on each call.
 */
#include "services/KeyNames.h"

#include "platform/input/ControlPath.h"
#include "platform/input/InputAction.h"
#include "platform/input/InputBinding.h"
#include "platform/input/Keyboard.h"

#include <vector>

namespace game {

namespace {

constexpr std::string_view KeyboardScheme = "Keyboard&Mouse";

// Compares whole entries, so "Gamepad;Keyboard&Mouse" matches on its second pass, while a longer
// name that merely contains the scheme does not.
bool InKeyboardScheme(const engine::InputBinding& binding) {
    std::string_view groups = binding.groups;
    while (!groups.empty()) {
        const size_t end = groups.find(';');
        if (groups.substr(0, end) == KeyboardScheme) return true;
        groups = end == std::string_view::npos ? std::string_view{} : groups.substr(end + 1);
    }
    return false;
}

void Append(std::string& names, const std::string& name) {
    if (name.empty()) return;
    if (!names.empty()) names += ' ';
    names += name;
}

}  // namespace

std::string KeyNames::Of(PlayerAction action, std::string_view part) const {
    const engine::Keyboard* keyboard = engine::Keyboard::Current();
    // The empty result is skipped by Append, so OfDirections also returns an empty string without
    // a keyboard.
    if (!keyboard) return {};
    std::string names;
    std::vector<engine::InputControl*> keys;
    for (const engine::InputBinding* binding : _actions.Player().Get(action).Bindings()) {
        // An empty part selects plain bindings; otherwise only composite parts with exactly that
        // name count.
        const bool wanted = part.empty() ? !binding->isPartOfComposite : binding->isPartOfComposite && binding->name == part;
        if (binding->isComposite || !wanted || !InKeyboardScheme(*binding)) continue;
        keys.clear();
        engine::ControlPath(binding->path).Resolve(*keyboard, keys);
        for (const engine::InputControl* key : keys) Append(names, key->DisplayName());
    }
    return names;
}

// Keys bound to W, A, S and D read "W A S D"; alternatives stay grouped by direction.
std::string KeyNames::OfDirections(PlayerAction action) const {
    std::string names;
    for (const char* part : {"up", "left", "down", "right"}) Append(names, Of(action, part));
    return names;
}

}  // namespace game
