#pragma once

#include <cstdint>

namespace engine {

// Rumbles the current gamepad at `strength` (0 to 1) for `milliseconds`; false when there
// is no gamepad or it cannot rumble.
bool RumbleCurrentGamepad(float strength, std::uint32_t milliseconds);

}  // namespace engine
