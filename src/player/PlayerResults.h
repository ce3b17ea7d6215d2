#pragma once

namespace game {

// The grade of a landing.
enum class PlayerResults : int {
    None = 0,
    LandingPerfect = 1,
    LandingGood = 2,
    LandingSlopy = 3,
    Panic = 4,  // never produced
    Dead = 5,
};

}  // namespace game
