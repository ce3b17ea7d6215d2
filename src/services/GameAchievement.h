#pragma once

#include <string>
#include <utility>

namespace game {

// One achievement of the games service as the game knows it.
class GameAchievement {
public:
    GameAchievement(std::string serverId, std::string name, std::string description, bool isBackflip)
        : serverId(std::move(serverId)), name(std::move(name)), description(std::move(description)), isBackflip(isBackflip) {}

    std::string serverId;
    std::string name;
    std::string description;
    bool isAchieved = false;
    bool isBackflip;  // counts toward the player level after a sign-in
};

}  // namespace game
