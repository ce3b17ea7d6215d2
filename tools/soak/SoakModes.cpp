/*
 * Holds the table of ways to play that can be soaked, with lookups by mode name and by dialog
 * name. A mode is plain data: the scene, the number of players and the button to press on each
 * dialog that would otherwise lead out of it.
 */
#include "soak/SoakModes.h"

#include <algorithm>

namespace soak {

using game::GameMode;

bool Mode::IsHome() const { return scene == "HomeScene"; }

// The first match wins, and names must match exactly.
std::string_view Mode::ChoiceFor(std::string_view dialog) const {
    for (const DialogChoice& choice : choices)
        if (choice.dialog == dialog) return choice.button;
    // Empty means the mode has no answer of its own; the home mode, with no choices, gives this
    // for every dialog.
    return {};
}

// The table is built on the first call and lives until the program ends, so the span and the
// pointers from FindMode stay valid.
std::span<const Mode> Modes() {
    // The first course's get-ready dialog: practice (the tutorial), play, freestyle; play asks
    // for the difficulty: beginner or advanced. The sandbox and two-player dialogs play with
    // their bottom button.
    static const std::vector<Mode> modes{
        {"home", "HomeScene", GameMode::OnePlayer, {}, "the home scene's menus, and whatever they launch"},
        {"tutorial", "level1", GameMode::OnePlayer, {{"GetReadyDialog", "UpperButton"}}, "the first course's tutorial"},
        {"beginner", "level1", GameMode::OnePlayer,
         {{"GetReadyDialog", "MiddleButton"}, {"DifficultyDialog", "MiddleButton"}}, "the first course, beginner"},
        {"advanced", "level1", GameMode::OnePlayer,
         {{"GetReadyDialog", "MiddleButton"}, {"DifficultyDialog", "BottomButton"}}, "the first course, advanced"},
        {"freestyle", "level1", GameMode::OnePlayer, {{"GetReadyDialog", "BottomButton"}}, "a freestyle run"},
        {"sandbox", "level0", GameMode::OnePlayer, {{"GetReadySandboxDialog", "BottomButton"}}, "the sandbox"},
        {"two-players", "level1", GameMode::TwoPlayers, {{"GetReadyTwoPlayersDialog", "BottomButton"}},
         "two athletes on the first course"},
        {"two-players-sandbox", "level0", GameMode::TwoPlayers, {{"GetReadySandboxDialog", "BottomButton"}},
         "two athletes in the sandbox"},
    };
    return modes;
}

const Mode* FindMode(std::string_view name) {
    const auto modes = Modes();
    const auto found = std::find_if(modes.begin(), modes.end(), [&](const Mode& m) { return m.name == name; });
    // Null for an unknown name, so callers must check before use.
    return found == modes.end() ? nullptr : &*found;
}

}  // namespace soak
