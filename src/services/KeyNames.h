#pragma once

#include "services/InputActions.h"

#include <string>
#include <string_view>

namespace game {

// The keys that the input map binds to athlete one's actions, named as the current keyboard
// labels them ("Space", "Left Shift", "F"), so that texts follow the map and the layout.
class KeyNames {
public:
    using PlayerAction = InputActions::PlayerAction;

    // The keys of the action's keyboard bindings, or of one part ("up", "down", "left",
    // "right") of its composite, separated by spaces; empty without a keyboard.
    std::string Of(PlayerAction action, std::string_view part = {}) const;
    // The four keys of a direction composite, up, left, down, right: "W A S D".
    std::string OfDirections(PlayerAction action) const;

private:
    InputActions _actions;  // never enabled: read for its bindings only
};

}  // namespace game
