#pragma once

#include <cstdint>

namespace game {

// The mode of a level scene.
enum class GameMode : std::int32_t {
    OnePlayer = 0,
    TwoPlayers = 1,
    Multiplayer = 2,  // declared; never chosen
};

}  // namespace game
