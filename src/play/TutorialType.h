#pragma once

#include <cstdint>

namespace game {

// What a tutorial unit teaches.
enum class TutorialType : std::int32_t {
    None = 0,
    Backflip = 1,
    FrontFlip = 2,
    Combo = 3,
    Climb = 4,
    Sprint = 5,
    SetSpawn = 6,
    Respawn = 7,
    Objective1 = 8,
    Objective2 = 9,
    Objective3 = 10,
};

}  // namespace game
