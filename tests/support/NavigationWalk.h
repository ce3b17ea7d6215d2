#pragma once

#include "platform/core/GameObject.h"
#include "platform/gui/PointerEventData.h"
#include "support/World.h"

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

// Scene paths, to print.
std::string Names(const std::vector<GameObject*>& objects);

}  // namespace engine::test
