/*
 * Checks that scores reach the games service unaltered and on the right board, and that the
 * outcome returns to the caller. A fake client installed before the submissions records each
 * report and decides whether it succeeds. Reports can be read at once, while completions are
 * looked at after a world step.
 */
#include "services/GameLeaderboards.h"

#include "platform/core/SceneManager.h"
#include "platform/games/FakeGamesClient.h"
#include "platform/games/GamesService.h"
#include "support/World.h"

#include <gtest/gtest.h>

namespace {

using game::GameLeaderboards;

TEST(GameLeaderboards, ScoresGoUnchangedToTheirBoards) {
    engine::test::World world;
    auto& fake = engine::GamesService::Install(std::make_unique<engine::FakeGamesClient>());
    auto* boards = GameLeaderboards::Instance();
    boards->SubmitGeneralScore(25000, 1, true);
    boards->SubmitGeneralScore(0, 2, false);
    boards->SubmitFreestyleScore(-10, 0);
    const auto& reports = fake.ScoreReports();
    // An assertion that ends the test, since the lines below index the three reports.
    ASSERT_EQ(reports.size(), 3u);
    EXPECT_EQ(reports[0].score, 25000);
    EXPECT_EQ(reports[0].leaderboardId, GameLeaderboards::PlayGamesGeneralLeaderboard);
    EXPECT_EQ(reports[1].score, 0);
    EXPECT_EQ(reports[2].score, -10);
    EXPECT_EQ(reports[2].leaderboardId, GameLeaderboards::PlayGamesFreestyleLeaderboard);
    // One side is made a std::string so that the texts are compared and not two pointers.
    EXPECT_NE(std::string(GameLeaderboards::PlayGamesGeneralLeaderboard), GameLeaderboards::PlayGamesFreestyleLeaderboard);
}

TEST(GameLeaderboards, TheCallersCompletionGetsTheResult) {
    engine::test::World world;
    auto& fake = engine::GamesService::Install(std::make_unique<engine::FakeGamesClient>());
    std::vector<bool> results;
    fake.SetReportsSucceed(false);
    GameLeaderboards::Instance()->SubmitGeneralScore(10, 1, false, [&](bool ok) { results.push_back(ok); });
    // Switched before any step has run, yet the first submission still ends in false: the outcome
    // is settled when the report is made, not when it is delivered.
    fake.SetReportsSucceed(true);
    GameLeaderboards::Instance()->SubmitFreestyleScore(20, 1, [&](bool ok) { results.push_back(ok); });
    world.Step();
    EXPECT_EQ(results, (std::vector<bool>{false, true}));
}

TEST(GameLeaderboards, OneInstanceSurvivesSceneLoads) {
    engine::test::World world;
    auto* boards = GameLeaderboards::Instance();
    EXPECT_EQ(boards->gameObject().Name(), "GameLeaderboards");
    engine::SceneManager::LoadScene("HomeScene");
    EXPECT_EQ(GameLeaderboards::Instance(), boards);
}

}  // namespace
