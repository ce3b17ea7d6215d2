#pragma once

#include "platform/core/GameObject.h"
#include "platform/gui/PointerEventData.h"
#include "support/World.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace engine::test {

// Presses a direction on a real device, steps the frames that take it, and lets go.
using PressDirection = std::function<void(MoveDirection)>;
PressDirection ArrowKeys(World& world);
PressDirection Dpad(World& world);

// The selectables below `roots` that a player can use at the moment: on active objects, on
// enabled components, interactable through their canvas groups and open to navigation.
std::vector<GameObject*> UsableSelectables(const std::vector<GameObject*>& roots);

// Where each press of the four directions takes the selection, from `start` and from every
// control reached so on, as the player would find them: the controls reached, in the order found.
std::vector<GameObject*> WalkByDirection(GameObject* start, const PressDirection& press);

// Walks from `start` and expects to reach every usable selectable below `roots` and nothing
// else; `what` names the panel in the failure.
void ExpectWalkReachesExactly(GameObject* start, const std::vector<GameObject*>& roots, const PressDirection& press,
                              const std::string& what);

// The screens the menus are looked at on.
struct ScreenSize {
    const char* name;
    int width, height;
};
inline constexpr ScreenSize ScreenSizes[] = {
    {"800x600", 800, 600}, {"1280x720", 1280, 720}, {"1920x1080", 1920, 1080}, {"720x1280", 720, 1280}};

}  // namespace engine::test
