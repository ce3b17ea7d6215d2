/*
 * Numbers the achievements from 0 without gaps, so a value serves both as a table key and as a bit
 * position.
 */
#pragma once

#include <cstdint>

namespace game {

enum class GameAchievementId : std::int32_t {
    AchievementBackflip1 = 0,
    AchievementBackflip2 = 1,
    AchievementBackflip3 = 2,
    AchievementBackflip4 = 3,
    AchievementBackflip5 = 4,
    AchievementBackflip6 = 5,
    AchievementBackflip7 = 6,
    AchievementBackflip8 = 7,
};

}  // namespace game
