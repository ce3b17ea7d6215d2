#pragma once

namespace engine {

// The game's shared random source (Mersenne Twister). Seeded from the system at start;
// InitState makes the sequence repeatable.
class Random {
public:
    static void InitState(int seed);

    static float Value();                          // 0 to 1, both included
    static float Range(float min, float max);      // min to max, both included
    static int Range(int min, int maxExclusive);   // min when maxExclusive <= min
};

}  // namespace engine
