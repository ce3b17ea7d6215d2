// The athlete on the first course's own ground, played from the keyboard in the tutorial: the
// climb step it teaches on and the pool.
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider2D.h"
#include "player/Player.h"
#include "player/TestCourse.h"
#include "support/ScriptedPlayer.h"
#include "support/World.h"

#include <gtest/gtest.h>

namespace game::test {
namespace {

using engine::Key;

class FirstCourseAthlete : public testing::Test {
protected:
    FirstCourseAthlete() {
        world.Step();
        player.Choose("GetReadyDialog", ScriptedPlayer::Button::Upper);  // practice: the tutorial
    }
    ~FirstCourseAthlete() override { engine::Time::SetTimeScale(1); }

    Player& Athlete() { return player.Athlete(); }
    std::string Clip() { return Athlete().GetComponent<engine::Animator>()->CurrentStateName(); }
    std::string Where() { return StateName(Athlete().State()) + " at (" + std::to_string(Athlete().X()) + ", " +
                                 std::to_string(Athlete().Y()) + ")"; }

    engine::test::World world{"level1"};
    ScriptedPlayer player{world};
};

// Dropped beside the step's face, the athlete's body caught on its top corner while the fall
// sensor below the feet touched nothing: it hung there in Fall, and no key freed it.
TEST_F(FirstCourseAthlete, AFallCaughtOnTheTutorialStepsCornerEndsAndTheAthleteGetsUp) {
    const auto* step = engine::GameObject::Find("TutorialCourse/TutorialStep");
    ASSERT_NE(step, nullptr);
    const auto* block = step->GetComponent<engine::BoxCollider2D>();
    const float left = step->transform().Position().x, right = left + block->Size().x, top = block->Size().y;
    struct Case { float x; Key away; };
    for (const Case c : {Case{right + 0.19f, Key::D}, Case{right + 0.2f, Key::D}, Case{right + 0.21f, Key::D},
                         Case{left - 0.2f, Key::A}, Case{left - 0.21f, Key::A}}) {
        SCOPED_TRACE(c.x);
        Player& athlete = Athlete();
        athlete.ResetAtPosition(c.x, top);  // stepped off the edge, straight down
        ASSERT_TRUE(player.StepUntil([&] { return athlete.State() == PlayerState::Fall; }, 30)) << Where();
        EXPECT_TRUE(player.StepUntil([&] { return athlete.State() != PlayerState::Fall; }, 3 * 60)) << Where();
        world.Step(90);
        player.Press(c.away);
        EXPECT_TRUE(player.StepUntil([&] { return athlete.State() == PlayerState::Walk; }, 30)) << Where();
        world.Step(30);
        player.Release(c.away);
        world.Step(30);
        EXPECT_EQ(athlete.State(), PlayerState::Stand) << Where();
        EXPECT_NEAR(athlete.Y(), 0, 0.05f);
        EXPECT_EQ(athlete.Lives(), Player::FullLives);
    }
}

// Swimming up the pool's exit slope and onto the bank, the athlete kept swimming on the grass.
TEST_F(FirstCourseAthlete, SwimmingOutOfThePoolWalksOnAndThenStandsOnTheBank) {
    const auto* water = engine::GameObject::Find("Water");
    ASSERT_NE(water, nullptr);
    const float poolRight = water->transform().Position().x + water->GetComponent<engine::BoxCollider2D>()->Size().x / 2;
    struct Case { bool run; PlayerState onTheBank; const char* clip; };
    for (const Case c : {Case{false, PlayerState::Walk, "Walk"}, Case{true, PlayerState::Run, "Run"}}) {
        SCOPED_TRACE(c.clip);
        Player& athlete = Athlete();
        athlete.ResetAtPosition(poolRight - 5, 0);
        ASSERT_TRUE(player.StepUntil([&] { return athlete.State() == PlayerState::SwimStill; }, 30)) << Where();
        if (c.run) player.Press(Key::LeftShift);
        player.Press(Key::D);
        ASSERT_TRUE(player.StepUntil([&] { return athlete.State() == PlayerState::Swim; }, 30)) << Where();
        ASSERT_TRUE(player.StepUntil([&] { return athlete.X() > poolRight + 2; }, 6 * 60)) << Where();
        EXPECT_EQ(athlete.State(), c.onTheBank) << Where();
        EXPECT_EQ(Clip(), c.clip);
        EXPECT_NEAR(athlete.Y(), 0, 0.05f);
        player.Release(Key::D);
        player.Release(Key::LeftShift);
        world.Step(60);
        EXPECT_EQ(athlete.State(), PlayerState::Stand) << Where();
        EXPECT_EQ(Clip(), "Stand");
    }
    // Walking back in, it wades down the slope and swims where the bottom falls away.
    Player& athlete = Athlete();
    player.Press(Key::A);
    EXPECT_TRUE(player.StepUntil([&] { return athlete.State() == PlayerState::Swim; }, 6 * 60)) << Where();
    EXPECT_EQ(Clip(), "Swim");
    EXPECT_LT(athlete.X(), poolRight - 1);
    player.Release(Key::A);
}

}  // namespace
}  // namespace game::test
