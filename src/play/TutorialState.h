#pragma once

#include <cstdint>

namespace game {

// Where a tutorial unit is: idle, showing its introduction, teaching its trick, or done.
enum class TutorialState : std::int32_t {
    None = 0,
    Prepare = 1,
    Running = 2,
    Ended = 3,
};

}  // namespace game
