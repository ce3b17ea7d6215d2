#include "platform/app/Random.h"

#include <cstdint>
#include <random>

namespace engine {

namespace {

std::mt19937& Engine() {
    static std::mt19937 engine{std::random_device{}()};
    return engine;
}

// 0 to 1, both included; in double so that a range's ends are hit exactly.
double Unit() { return Engine()() / static_cast<double>(std::mt19937::max()); }

}  // namespace

void Random::InitState(int seed) { Engine().seed(static_cast<std::uint32_t>(seed)); }

float Random::Value() { return static_cast<float>(Unit()); }

float Random::Range(float min, float max) {
    return static_cast<float>(min + (static_cast<double>(max) - min) * Unit());
}

// Scales a 32-bit draw onto the range by multiplication: the same on every standard library.
int Random::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - min);
    const std::uint64_t offset = (static_cast<std::uint64_t>(Engine()()) * span) >> 32;
    return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(offset));
}

}  // namespace engine
