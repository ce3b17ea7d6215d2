/*
 * Checks the level rules through the shared Level instance: star thresholds, best scores,
 * unlocking, the reset and the display texts. Scores go through SetScoreForLevel into PlayerPrefs,
 * and the unlock rule and the star texts follow what was stored there. The tests that touch scores
 * create a World first and rely on finding no stored score after it. The last test needs no World,
 * as it compares nothing but pointers.
 */
#include "platform/l10n/Localization.h"
#include "platform/prefs/PlayerPrefs.h"
#include "services/Level.h"
#include "support/World.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

using engine::PlayerPrefs;
using game::Level;

// Limits are inclusive, so cases sit on both sides of them: on level 1, 14999 gives one star and
// 15000 gives two. Levels without limits of their own (-3, 0 and 8 here) use those of level 1.
TEST(Level, StarsFollowTheLevelsThresholds) {
    engine::test::World world;
    struct Case {
        int level, score, stars;
    };
    const Case cases[] = {
        {1, 22500, 3}, {1, 22499, 2}, {1, 15000, 2}, {1, 14999, 1}, {1, 6000, 1}, {1, 5999, 0},
        {3, 26250, 3}, {3, 26249, 2}, {3, 17500, 2}, {3, 17499, 1}, {3, 8000, 1}, {3, 7999, 0},
        {2, 7999, 0},  {4, 10000, 1}, {5, 37500, 3}, {6, 10999, 0}, {7, 11000, 1},
        {8, 22500, 3}, {8, 5999, 0},  {0, 6000, 1},  {0, 15000, 2}, {-3, 22500, 3}, {1, -5, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Level::Instance()->GetStarsForLevelAndScore(c.level, c.score), c.stars) << c.level << " " << c.score;
    for (auto [level, minimum] : std::vector<std::pair<int, int>>{{0, 6000}, {1, 6000}, {2, 8000}, {3, 8000}, {4, 10000}, {5, 10000}, {6, 11000}, {7, 11000}, {8, 6000}})
        EXPECT_EQ(Level::Instance()->GetMinimumScoreForLevel(level), minimum) << level;
}

TEST(Level, BestScoresOnlyRiseAndUseKeysWithoutLeadingZeros) {
    engine::test::World world;
    auto* level = Level::Instance();
    EXPECT_EQ(level->GetScoreForLevel(1), 0);
    level->SetScoreForLevel(1, 6000);
    // A score below the stored best is dropped: 5000 leaves 6000 in place, and 7000 then replaces
    // it.
    level->SetScoreForLevel(1, 5000);
    EXPECT_EQ(level->GetScoreForLevel(1), 6000);
    level->SetScoreForLevel(1, 7000);
    EXPECT_EQ(PlayerPrefs::GetInt("Level1Score"), 7000);
    level->SetScoreForLevel(12, 100);
    EXPECT_EQ(PlayerPrefs::GetInt("Level12Score"), 100);
    EXPECT_FALSE(PlayerPrefs::HasKey("Level012Score"));
    level->SetScoreForLevel(2, -5);  // no stored score reads as 0: nothing is written
    EXPECT_FALSE(PlayerPrefs::HasKey("Level2Score"));

    // The scores survive a restart of the process (a fresh read of the file).
    PlayerPrefs::Reload();
    EXPECT_EQ(level->GetScoreForLevel(1), 7000);
}

TEST(Level, UnlockRuleAndResetOfProgress) {
    engine::test::World world;
    auto* level = Level::Instance();
    EXPECT_TRUE(level->IsLevelUnlocked(0));
    EXPECT_TRUE(level->IsLevelUnlocked(1));
    EXPECT_FALSE(level->IsLevelUnlocked(2));
    // One point short of level 1's minimum of 6000, so level 2 opens exactly at the one-star
    // score.
    level->SetScoreForLevel(1, 5999);
    EXPECT_FALSE(level->IsLevelUnlocked(2));
    level->SetScoreForLevel(1, 6000);
    EXPECT_TRUE(level->IsLevelUnlocked(2));
    // Even 99999 on level 2 leaves level 3 locked: a high score on the level before is not enough
    // by itself.
    level->SetScoreForLevel(2, 99999);
    EXPECT_FALSE(level->IsLevelUnlocked(3));

    // Level 2 keeps its 99999 here, because 20002 is lower. The reset must clear levels 1 to 6 and
    // leave 0 and 7 alone.
    for (int l = 1; l <= 7; ++l) level->SetScoreForLevel(l, 20000 + l);
    level->SetScoreForLevel(0, 500);
    level->ResetProgress();
    for (int l = 1; l <= 6; ++l) EXPECT_EQ(level->GetScoreForLevel(l), 0) << l;
    EXPECT_EQ(level->GetScoreForLevel(7), 20007);
    EXPECT_EQ(level->GetScoreForLevel(0), 500);
}

TEST(Level, NamesAndStarTextsComeFromTheStringTable) {
    engine::test::World world;
    // Name keys pad the level to two digits, unlike the score keys.
    EXPECT_EQ(Level::GetLevelName(1), engine::Localization::Get("Strings", "level_01_name"));
    EXPECT_NE(Level::GetLevelName(0), "level_00_name");  // the table has the sandbox's name
    EXPECT_EQ(Level::Instance()->GetStarsStringForLevel(4), engine::Localization::Get("Strings", "stars0"));
    Level::Instance()->SetScoreForLevel(1, 22500);
    EXPECT_EQ(Level::Instance()->GetStarsStringForLevel(1), engine::Localization::Get("Strings", "stars3"));
}

TEST(Level, RacingFirstAccessesMakeOneRecord) {
    // The vector has its full size before the threads start, so the slot references stay valid and
    // no two threads write the same element. The joins come before the slots are read.
    std::vector<Level*> seen(8);
    std::vector<std::thread> threads;
    for (auto& slot : seen) threads.emplace_back([&slot] { slot = Level::Instance(); });
    for (auto& t : threads) t.join();
    for (Level* l : seen) EXPECT_EQ(l, seen.front());
}
