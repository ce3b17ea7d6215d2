#pragma once

#include <string>

namespace game {
class UIDialog;
}

namespace soak {

// What is on screen waiting for the player's answer, looked at once a frame.
struct Prompts {
    game::UIDialog* dialog = nullptr;  // the first visible dialog
    std::string dialogName;
    bool gameMenu = false;      // the level's in-game menu is open
    bool tutorialStop = false;  // the tutorial holds the game still until the press it teaches
    bool homeScene = false;

    // A dialog or the in-game menu: the athletes take no input meanwhile.
    bool Waiting() const { return dialog || gameMenu; }
    // Menus to navigate rather than athletes to steer.
    bool Menus() const { return Waiting() || homeScene; }

    static Prompts Now();
};

}  // namespace soak
