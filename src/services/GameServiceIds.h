/*
 * Holds the strings that the achievement table pairs with GameAchievementId and that the
 * leaderboard component reports to. LoadAchievements compares them with the ids in the service's
 * records, so an achievement whose string differs there is never matched and keeps its old state.
 */
#pragma once

// The game's identifiers on the games service: its eight achievements and two leaderboards.
namespace game::GameServiceIds {

inline constexpr const char* AchievementBackflip1 = "achievement_backflip_1";
inline constexpr const char* AchievementBackflip2 = "achievement_backflip_2";
inline constexpr const char* AchievementBackflip3 = "achievement_backflip_3";
inline constexpr const char* AchievementBackflip4 = "achievement_backflip_4";
inline constexpr const char* AchievementBackflip5 = "achievement_backflip_5";
inline constexpr const char* AchievementBackflip6 = "achievement_backflip_6";
inline constexpr const char* AchievementBackflip7 = "achievement_backflip_7";
inline constexpr const char* AchievementBackflip8 = "achievement_backflip_8";

inline constexpr const char* GeneralLeaderboard = "leaderboard_general";
inline constexpr const char* FreestyleLeaderboard = "leaderboard_freestyle";

}  // namespace game::GameServiceIds
