/*
 * Checks when results of games requests reach their callers, and that they skip receivers that are
 * gone. Callbacks go into a queue that a world step empties, so the tests act first, look for
 * silence, then step and look again. The scripted fake client is installed into the service after
 * the world is made, because a new world starts with the local client.
 */
#include "platform/games/GamesService.h"

#include "platform/games/FakeGamesClient.h"
#include "platform/games/LocalGamesClient.h"
#include "support/World.h"

#include <gtest/gtest.h>

namespace {

using engine::GamesService;

// A callback queued during delivery waits for the following frame: the first step yields "first"
// and "second", the next one the nested entry. Callbacks that keep queuing more therefore can't
// hold up a frame.
TEST(GamesService, CompletionsArriveAtTheNextFrameNeverInsideTheCall) {
    engine::test::World world;
    std::vector<std::string> order;
    GamesService::Deliver([&] {
        order.push_back("first");
        GamesService::Deliver([&] { order.push_back("queued while delivering"); });
    });
    GamesService::Deliver([&] { order.push_back("second"); });
    EXPECT_TRUE(order.empty());
    world.Step();
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second"}));
    world.Step();
    EXPECT_EQ(order.back(), "queued while delivering");
}

TEST(GamesService, ACompletionNeverReachesADestroyedReceiver) {
    engine::test::World world;
    auto* receiver = engine::GameObject::Create("Receiver");
    auto* survivor = engine::GameObject::Create("Survivor");
    // Each receiver adds its own power of ten, so the sum names who was reached: 10 + 100 = 110,
    // and a call to the destroyed one would make it 111.
    int reached = 0;
    engine::Completion<bool> toReceiver(receiver, [&](bool) { ++reached; });
    engine::Completion<bool> toSurvivor(survivor, [&](bool) { reached += 10; });
    engine::Completion<bool> unguarded([&](bool) { reached += 100; });
    engine::GameObject::Destroy(receiver);
    // Lets the destruction take effect before the completions are called.
    world.Step();
    toReceiver(true);
    toSurvivor(true);
    unguarded(true);
    EXPECT_EQ(reached, 110);
    EXPECT_FALSE(engine::Completion<bool>());
}

// A client installed under one world must not carry over into the next, or one test's fake would
// answer another test's requests.
TEST(GamesService, EachEngineStartsWithTheLocalClient) {
    {
        engine::test::World world;
        GamesService::Install(std::make_unique<engine::FakeGamesClient>());
        EXPECT_NE(dynamic_cast<engine::FakeGamesClient*>(&GamesService::Client()), nullptr);
    }
    engine::test::World world;
    EXPECT_NE(dynamic_cast<engine::LocalGamesClient*>(&GamesService::Client()), nullptr);
}

// A delayed sign-in result for a screen that has gone meanwhile is dropped.
TEST(FakeGamesClient, HeldCompletionsArriveAfterReleaseAndSkipGoneReceivers) {
    engine::test::World world;
    auto& fake = GamesService::Install(std::make_unique<engine::FakeGamesClient>());
    fake.HoldCompletions(true);
    // Used up by the first sign-in; the second one gets Success without a queued status.
    fake.QueueSignInStatus(engine::SignInStatus::Canceled);
    auto* home = engine::GameObject::Create("Home");
    auto* menu = engine::GameObject::Create("Menu");
    std::vector<engine::SignInStatus> results;
    fake.Authenticate({home, [&](engine::SignInStatus s) { results.push_back(s); }});
    fake.ManuallyAuthenticate({menu, [&](engine::SignInStatus s) { results.push_back(s); }});
    world.Step(3);
    EXPECT_TRUE(results.empty());
    // Home goes while its Canceled result is still held, so after the release only the menu's
    // Success may show up in results.
    engine::GameObject::Destroy(home);
    world.Step();
    // Releasing only hands the completions on to the next frame, hence the empty check before the
    // step.
    fake.ReleaseCompletions();
    EXPECT_TRUE(results.empty());
    world.Step();
    EXPECT_EQ(results, std::vector<engine::SignInStatus>{engine::SignInStatus::Success});
    EXPECT_TRUE(fake.IsAuthenticated());
    EXPECT_EQ(fake.AutomaticSignIns(), 1);
    EXPECT_EQ(fake.ManualSignIns(), 1);
}

// The outcome is fixed when the request is made, not when it is delivered: both settings change
// between the calls, yet one step delivers false and then true. Loads add 1 for the missing list
// and 100 for the list of one, 101 in all; a mix-up would add 10 or 1000.
TEST(FakeGamesClient, ScriptedFailuresAndLoadsReachTheCaller) {
    engine::test::World world;
    auto& fake = GamesService::Install(std::make_unique<engine::FakeGamesClient>());
    std::vector<bool> reports;
    int loads = 0;
    fake.SetReportsSucceed(false);
    fake.ReportProgress("a", 100.0, [&](bool ok) { reports.push_back(ok); });
    fake.SetReportsSucceed(true);
    fake.ReportScore(-5, "board", [&](bool ok) { reports.push_back(ok); });
    fake.SetLoadedAchievements(std::nullopt);
    fake.LoadAchievements([&](const engine::AchievementList& list) { loads += list ? 10 : 1; });
    fake.SetLoadedAchievements(std::vector<engine::AchievementRecord>{{"a", true}});
    fake.LoadAchievements([&](const engine::AchievementList& list) { loads += list && list->size() == 1 ? 100 : 1000; });
    world.Step();
    EXPECT_EQ(reports, (std::vector<bool>{false, true}));
    EXPECT_EQ(loads, 101);
    ASSERT_EQ(fake.ScoreReports().size(), 1u);
    EXPECT_EQ(fake.ScoreReports()[0].score, -5);
    // The report scripted to fail is recorded all the same.
    EXPECT_EQ(fake.ProgressReports()[0].achievementId, "a");
}

}  // namespace
