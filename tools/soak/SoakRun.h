#pragma once

#include "soak/SoakChecks.h"

#include <string_view>
#include <vector>

namespace soak {

struct Mode;

struct ModeReport {
    std::string_view mode;
    unsigned seed = 0;
    float gameSeconds = 0;
    double wallSeconds = 0;
    int launches = 0;  // how often the mode was started: at first, and again after each way out of it
    std::vector<Finding> findings;
};

// Plays one mode in a fresh world with random input for `seconds` of game time (60 frames a
// second, faster than real time), looking at every frame; stops at the first finding. The
// same mode and seed play the same game.
ModeReport SoakMode(const Mode& mode, unsigned seed, float seconds);

}  // namespace soak
