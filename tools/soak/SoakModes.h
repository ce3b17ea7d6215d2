#pragma once

#include "services/GameMode.h"

#include <span>
#include <string_view>
#include <vector>

namespace soak {

// A dialog the mode answers with one of its buttons whenever it opens, so that random play
// stays in the mode: "GetReadyDialog" with "UpperButton" starts the tutorial.
struct DialogChoice {
    std::string_view dialog;
    std::string_view button;
};

// One way of playing the game, soaked on its own.
struct Mode {
    std::string_view name;
    std::string_view scene;
    game::GameMode gameMode;
    std::vector<DialogChoice> choices;
    std::string_view description;

    bool IsHome() const;
    // The button this mode presses on `dialog`, or empty.
    std::string_view ChoiceFor(std::string_view dialog) const;
};

std::span<const Mode> Modes();
const Mode* FindMode(std::string_view name);

}  // namespace soak
