#pragma once

#include <cstdint>

namespace engine {

// A one-shot vibration: its length and strength (amplitude 1 to 255).
struct VibrationEffect {
    std::int64_t milliseconds = 0;
    int amplitude = 0;
};

}  // namespace engine
