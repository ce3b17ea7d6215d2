/*
 * Checks how the achievements service keeps its table in step with a games service that the tests
 * script. An unlock or a load goes out through the fake client, its answer is delivered during a
 * world step, and the flags in the table are read afterwards. That is why nearly every call here
 * is followed by a step before its result is checked. The tests cover refused and repeated
 * unlocks, the matching of loaded records by server id, and a caller that is destroyed before its
 * answer comes.
 */
#include "services/GameAchievements.h"

#include "platform/core/SceneManager.h"
#include "platform/games/FakeGamesClient.h"
#include "platform/games/GamesService.h"
#include "services/GameServiceIds.h"
#include "support/World.h"

#include <gtest/gtest.h>

namespace {

using game::GameAchievementId;
using game::GameAchievements;

// The achievements service over a scriptable games service.
class GameAchievementsTest : public testing::Test {
protected:
    // Members are initialized in the order they are declared: the world first, then the fake
    // client, then the service, so the fake is already installed when the service is asked for.
    GameAchievementsTest()
        : _fake(engine::GamesService::Install(std::make_unique<engine::FakeGamesClient>())),
          _achievements(GameAchievements::Instance()) {}

    bool Achieved(GameAchievementId id) const { return _achievements->AchievementsDict().at(id).isAchieved; }
    static GameAchievementId Id(int i) { return static_cast<GameAchievementId>(i); }
    // Server ids count from 1 while the enum counts from 0, so Id(0) belongs to
    // "achievement_backflip_1".
    static std::string ServerId(int i) { return "achievement_backflip_" + std::to_string(i + 1); }
    // Loads `records` and returns what the completion said (-1: not called).
    int Load(std::vector<engine::AchievementRecord> records) {
        _fake.SetLoadedAchievements(std::move(records));
        // An int rather than a bool, to tell three outcomes apart: -1 for no answer, 0 for false
        // and 1 for true.
        int result = -1;
        _achievements->LoadAchievements([&](bool ok) { result = ok; });
        _world.Step();
        return result;
    }

    engine::test::World _world;
    engine::FakeGamesClient& _fake;
    GameAchievements* _achievements;
};

TEST_F(GameAchievementsTest, TheTableHoldsTheEightConfiguredAchievementsInOrder) {
    const auto& table = _achievements->AchievementsDict();
    ASSERT_EQ(table.size(), 8u);
    int i = 0;
    for (const auto& [id, achievement] : table) {
        EXPECT_EQ(id, Id(i));
        EXPECT_EQ(achievement.serverId, ServerId(i));
        EXPECT_TRUE(achievement.name.empty());
        EXPECT_TRUE(achievement.description.empty());
        EXPECT_FALSE(achievement.isAchieved);
        EXPECT_TRUE(achievement.isBackflip);
        ++i;
    }
    EXPECT_EQ(table.at(GameAchievementId::AchievementBackflip1).serverId, game::GameServiceIds::AchievementBackflip1);
}

TEST_F(GameAchievementsTest, ARefusedUnlockWaitsForTheNextSignInAndAConfirmedOneIsNotReportedAgain) {
    _fake.SetReportsSucceed(false);  // as when signed out
    // Three landings try the same unlock, but the refusal of the first holds back the other two,
    // so one report is counted.
    for (int landing = 0; landing < 3; ++landing) {
        _achievements->UnlockAchievement(GameAchievementId::AchievementBackflip1);
        _world.Step();
    }
    EXPECT_FALSE(Achieved(GameAchievementId::AchievementBackflip1));
    EXPECT_EQ(_fake.ProgressReports().size(), 1u) << "a refused report is not made again before a sign-in";

    _fake.SetReportsSucceed(true);
    // The load brings no records and completes with false, yet it is enough to let the refused
    // unlock be reported again.
    Load({});  // what the home scene does after each successful sign-in
    _achievements->UnlockAchievement(GameAchievementId::AchievementBackflip1);
    _world.Step();
    EXPECT_TRUE(Achieved(GameAchievementId::AchievementBackflip1));

    _achievements->UnlockAchievement(GameAchievementId::AchievementBackflip1);
    _world.Step();
    // One report was refused and one accepted; the unlock made after the confirmation adds none.
    ASSERT_EQ(_fake.ProgressReports().size(), 2u);
    for (const auto& report : _fake.ProgressReports()) {
        EXPECT_EQ(report.achievementId, ServerId(0));
        EXPECT_DOUBLE_EQ(report.progress, 100.0);
    }
}

TEST_F(GameAchievementsTest, TwoUnlocksBeforeTheFirstAnswerBothReport) {
    _achievements->UnlockAchievement(GameAchievementId::AchievementBackflip2);
    _achievements->UnlockAchievement(GameAchievementId::AchievementBackflip2);
    // No step has run between the two calls, so neither has an answer yet, and it is an answer
    // that holds back a repeat.
    EXPECT_EQ(_fake.ProgressReports().size(), 2u);
    _world.Step();
    EXPECT_TRUE(Achieved(GameAchievementId::AchievementBackflip2));
}

TEST_F(GameAchievementsTest, AnUnknownIdentifierIsIgnored) {
    // 8 is the first value past the table's last entry, 7; the others lie below and far above the
    // range.
    for (int value : {8, -1, 1000}) _achievements->UnlockAchievement(Id(value));
    _world.Step();
    EXPECT_TRUE(_fake.ProgressReports().empty());
    EXPECT_EQ(_achievements->AchievementsDict().size(), 8u);
}

TEST_F(GameAchievementsTest, ALoadSetsAndClearsMatchingEntriesAndLeavesTheRest) {
    _achievements->UnlockAchievement(Id(1));
    _achievements->UnlockAchievement(Id(4));
    _world.Step();
    // Entries 1 and 4 are achieved beforehand. The load sets 0, clears 1, skips the id that is not
    // in the table and does not mention 4, which therefore stays set.
    EXPECT_EQ(Load({{ServerId(0), true}, {ServerId(1), false}, {"someone_elses", true}}), 1);
    EXPECT_TRUE(Achieved(Id(0)));
    EXPECT_FALSE(Achieved(Id(1)));
    for (int i = 2; i < 8; ++i) EXPECT_EQ(Achieved(Id(i)), i == 4) << i;
}

TEST_F(GameAchievementsTest, MatchingIsExactAndCaseSensitive) {
    // Neither id matches, one by its case and the other by a trailing space. The load still
    // completes with true, since records did arrive.
    EXPECT_EQ(Load({{"ACHIEVEMENT_BACKFLIP_1", true}, {ServerId(0) + " ", true}}), 1);
    for (int i = 0; i < 8; ++i) EXPECT_FALSE(Achieved(Id(i))) << i;
}

TEST_F(GameAchievementsTest, AnEmptyOrFailedLoadCompletesWithFalseAndKeepsTheFlags) {
    _achievements->UnlockAchievement(Id(0));
    _world.Step();
    EXPECT_EQ(Load({}), 0);
    // nullopt makes the load fail, as opposed to the empty list above; both complete with false.
    _fake.SetLoadedAchievements(std::nullopt);
    int result = -1;
    _achievements->LoadAchievements([&](bool ok) { result = ok; });
    _world.Step();
    EXPECT_EQ(result, 0);
    EXPECT_TRUE(Achieved(Id(0)));
}

TEST_F(GameAchievementsTest, ALoadAnsweredAfterItsCallerIsGoneReachesNoOne) {
    _fake.HoldCompletions(true);
    _fake.SetLoadedAchievements(std::vector<engine::AchievementRecord>{{ServerId(0), true}});
    auto* home = engine::GameObject::Create("Home");
    bool called = false;
    // The completion is tied to `home`, which is destroyed while the answer is held back, so the
    // callback must be skipped when the answer is released.
    _achievements->LoadAchievements({home, [&](bool) { called = true; }});
    engine::GameObject::Destroy(home);
    _world.Step();
    _fake.ReleaseCompletions();
    _world.Step();
    EXPECT_FALSE(called);
    EXPECT_TRUE(Achieved(Id(0)));  // the table itself still takes the result
}

TEST_F(GameAchievementsTest, OneInstanceSurvivesSceneLoads) {
    EXPECT_EQ(_achievements->gameObject().Name(), "GameAchievements");
    engine::SceneManager::LoadScene("HomeScene");
    EXPECT_EQ(GameAchievements::Instance(), _achievements);
    auto* extra = engine::GameObject::Create("Extra")->AddComponent<GameAchievements>();
    // The Ref turns false once its object is destroyed, which a raw pointer could not show.
    engine::Ref<engine::GameObject> extraObject = &extra->gameObject();
    _world.Step();
    EXPECT_FALSE(extraObject);
    EXPECT_EQ(GameAchievements::Instance(), _achievements);
}

}  // namespace
