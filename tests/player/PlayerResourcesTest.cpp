// Stamina, lives, recovery, power-ups, the flip choice and the resets, on the course.
#include "player/TestCourse.h"
#include "platform/core/GameObject.h"
#include "platform/core/Layers.h"
#include "platform/core/Time.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Renderer.h"

#include <gtest/gtest.h>

using game::PlayerState;
using game::test::TestCourse;

namespace {
using Calls = std::vector<std::string>;

// Drains stamina with a sprint (quick presses of the run toggle), then stands.
void SprintAndStop(TestCourse& course) {
    // Expects a standing athlete with no direction held, or it would not end in Stand. Presses
    // come 4 frames apart, about 0.07 seconds, well inside the half second that makes a double
    // press, so the sprint builds up.
    auto& p = course.player();
    for (int press = 0; press < 5; ++press) {
        p.SetToggleRun(true);
        course.Step(2);
        p.SetToggleRun(false);
        course.Step(2);
    }
    ASSERT_GT(p.Sprint(), 2);
    ASSERT_TRUE(course.StepUntil([&] { return p.Sprint() == 0; }, 120));  // runs out, no direction held: stops
    course.Step(2);
    ASSERT_EQ(p.State(), PlayerState::Stand);
}
}  // namespace

TEST(PlayerResources, WithNoLivesLeftTheInputsDoNothing) {
    TestCourse course;
    auto& p = course.player();
    // Below the ledge on purpose: a living athlete can jump and hang here, so the refusal further
    // down is due to the lives alone.
    course.StartAt(TestCourse::BelowLedgeX);
    p.SetLives(0);
    EXPECT_TRUE(p.IsDead());
    p.Action();
    p.MoveRight();
    p.SetToggleRun(true);
    EXPECT_FALSE(p.JumpAndHang());
    course.Step(5);
    EXPECT_EQ(p.State(), PlayerState::Stand);
    // The toggle was pressed above, yet the flag stays off: the press is dropped, not stored.
    EXPECT_FALSE(p.ToggleRun());
    // Having no lives does not by itself switch the athlete to the ragdoll.
    EXPECT_TRUE(p.Animating());
}

TEST(PlayerResources, ThePlayerLevelSetsStaminaAndWhichFlipsCanBeChosen) {
    TestCourse course;
    auto& p = course.player();
    p.SetPlayerLevel(1);
    EXPECT_FLOAT_EQ(p.Stamina(), 30);
    // Each call moves the choice on and returns the new one, so the order of these calls matters.
    // At level 1 there is a single option for each flip and the choice comes back unchanged.
    EXPECT_EQ(p.NextFirstBackflip(), 1);   // Normal only
    EXPECT_EQ(p.NextSecondBackflip(), 0);  // none only

    p.SetPlayerLevel(2);
    EXPECT_FLOAT_EQ(p.Stamina(), 40);
    // From here the first flip goes from 1 to 2 and the second from 0 to 1. The first cannot
    // return to 1 while the second holds it, so it stays at 2; the second then alternates between
    // 0 and 1.
    EXPECT_EQ(p.NextFirstBackflip(), 2);  // Longsit
    EXPECT_EQ(p.NextSecondBackflip(), 1);  // Normal
    EXPECT_EQ(p.NextFirstBackflip(), 2);  // Normal is taken: Longsit stays
    EXPECT_EQ(p.NextSecondBackflip(), 0);  // none
    EXPECT_EQ(p.NextSecondBackflip(), 1);
}

TEST(PlayerResources, StaminaRegeneratesStandingTwiceAsFastInPracticeAndStopsReportingWhenFull) {
    for (bool practice : {false, true}) {
        SCOPED_TRACE(practice ? "practice" : "play");
        TestCourse course;
        auto& p = course.player();
        p.SetPractice(practice);
        course.StartAt(TestCourse::FlatX);
        SprintAndStop(course);
        const float drained = p.Stamina();
        // Leaves room below the full 30: even practice adds only 0.8125 in the five frames
        // measured, so the cap cannot distort the rate.
        ASSERT_LT(drained, 28.5f);
        course.reports().Clear();
        course.Step(5);
        // Five frames give 0.40625 in play and 0.8125 in practice.
        EXPECT_NEAR(p.Stamina() - drained, 4.875f * (practice ? 2 : 1) * 5 / 60, 0.01f);
        EXPECT_EQ(course.reports().stamina.size(), 5u);
        // Stamina is reported as a fraction of the full amount, 30 at this level, once per frame
        // while it rises.
        EXPECT_NEAR(course.reports().stamina.back(), p.Stamina() / 30, 1e-5f);
        // Five seconds restore up to 24.375 in play and twice that in practice; the value must
        // stop exactly at 30.
        course.Step(300);
        EXPECT_FLOAT_EQ(p.Stamina(), 30);
        course.reports().Clear();
        course.Step(10);
        EXPECT_TRUE(course.reports().stamina.empty());
    }
}

TEST(PlayerResources, ResetsReportInTheirOrderAndRespawnsByThePlayerWaitForStillness) {
    TestCourse course;
    auto& p = course.player();
    auto& r = course.reports();
    course.StartAt(TestCourse::FlatX);
    // Gives the reset a power-up to switch off. Low gravity is reported off as well, though it was
    // not switched on here.
    p.SetSloMoEnabled(true);
    p.ResetAtPosition(3, 0);
    EXPECT_EQ(r.calls, (Calls{"total", "lives", "stamina", "trick", "sloMo:off", "lowGravity:off"}));
    EXPECT_FALSE(p.SloMoEnabled());
    // The reset leaves the athlete in None; it takes the next step to stand it up.
    EXPECT_EQ(p.State(), PlayerState::None);
    course.Step();
    EXPECT_EQ(p.State(), PlayerState::Stand);
    EXPECT_NEAR(p.X(), 3, 0.01f);

    r.Clear();
    p.ResetContinue();  // where it is
    // The same full list as before, although slow motion is already off: the reports do not depend
    // on a change.
    EXPECT_EQ(r.calls, (Calls{"total", "lives", "stamina", "trick", "sloMo:off", "lowGravity:off"}));
    EXPECT_EQ(p.State(), PlayerState::Stand);

    // Outside practice the player's respawn waits until the athlete stands still.
    p.SetControllerRight(true);
    p.MoveRight();
    course.Step(10);
    r.Clear();
    p.ResetAtSpawnPointByPlayer();
    // The refused respawn reports nothing and leaves the walk alone.
    EXPECT_TRUE(r.calls.empty());
    EXPECT_EQ(p.State(), PlayerState::Walk);
    p.SetControllerRight(false);
    p.StopMoving();
    course.Step(5);
    p.ResetAtSpawnPointByPlayer();
    // The recorder was not cleared after the refusal, so exactly two entries also show that the
    // refused respawn was not carried out later. This respawn leaves total, lives and power-ups
    // unreported.
    EXPECT_EQ(r.calls, (Calls{"stamina", "trick"}));
    course.Step();
    EXPECT_NEAR(p.X(), TestCourse::FlatX, 0.01f);
}

TEST(PlayerResources, SlowMotionEasesTimeToAThirdForTheTrickAndBackAtTheRespawn) {
    TestCourse course;
    auto& p = course.player();
    auto& r = course.reports();
    p.SetPractice(true);
    course.StartAt(TestCourse::FlatX);
    p.SetSloMoEnabled(true);
    p.SetLowGravityEnabled(true);
    course.PressActionAt({0, 30}, 0);  // the take-off starts the power-ups
    EXPECT_EQ(r.calls, (Calls{"sloMo:on", "lowGravity:on"}));
    EXPECT_TRUE(p.SloMoTime());
    EXPECT_TRUE(p.TrickSloMoHalfPoints());
    auto* pelvis = p.transform().Find("Ragdoll/LowerTorso")->gameObject().GetComponent<engine::Rigidbody2D>();
    EXPECT_EQ(pelvis->GravityScale(), 0.5f);

    course.Step(20);
    // Twenty frames are a third of a second, so the scale can have fallen from 1 to about 0.667 at
    // the lowest.
    EXPECT_LT(engine::Time::TimeScale(), 0.8f);
    EXPECT_GT(engine::Time::TimeScale(), 0.5f);  // at most one unit of scale per real second
    course.Step(40);
    // The way from 1 to 0.333 takes about 40 frames at that rate, so after 60 the scale has
    // arrived and holds.
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.333f);
    // The physics step shrinks with the time scale, which keeps one physics step to each frame in
    // slow motion.
    EXPECT_FLOAT_EQ(engine::Time::FixedDeltaTime(), 0.333f / 60);

    p.ResetAtPosition(0, 0);
    // The flag and the gravity change back at once, but the time scale eases back, hence the 60
    // frames before it is checked.
    EXPECT_FALSE(p.SloMoTime());
    EXPECT_EQ(pelvis->GravityScale(), 1);
    course.Step(60);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1);
    EXPECT_FLOAT_EQ(engine::Time::FixedDeltaTime(), 1.0f / 60);
}

TEST(PlayerResources, GettingUpAfterAnObstacleBlinksAndPassesObstaclesUntilTheButton) {
    TestCourse course;
    auto& p = course.player();
    p.SetAdvanced(true);
    course.StartAt(TestCourse::FlatX);
    // Presses timed so that the trick ends in a crash; the athlete must be a ragdoll for the
    // getting up below.
    course.PressActionAt({0, 30, 35, 60}, 0);
    ASSERT_TRUE(course.StepUntil([&] { return p.State() == PlayerState::Ragdoll; }, 90));
    course.Step(70);
    // Set while the athlete still lies there: the recovery itself shows once the direction gets it
    // up.
    p.SetRecoveringEnabled(true);  // as a contact with an obstacle does
    p.SetControllerRight(true);
    p.MoveRight();
    course.Step();
    ASSERT_EQ(p.State(), PlayerState::Walk);
    EXPECT_TRUE(p.Recovering());
    const int player = engine::Layers::NameToLayer("Player"), obstacle = engine::Layers::NameToLayer("Obstacle");
    // The exemption is held per pair of layers, not per athlete, so it stays in force for the
    // whole Player layer until it is taken back.
    EXPECT_TRUE(engine::Physics2D::GetIgnoreLayerCollision(player, obstacle));
    auto* model = p.transform().Find("Model")->gameObject().GetComponent<engine::Renderer>();
    EXPECT_FALSE(model->Enabled());  // blinks: hidden first
    course.Step(15);
    EXPECT_TRUE(model->Enabled());

    p.Action();  // the button ends the recovery
    course.Step();
    EXPECT_FALSE(p.Recovering());
    // Ending the recovery must restore the collision, or the athlete would go on passing through
    // obstacles.
    EXPECT_FALSE(engine::Physics2D::GetIgnoreLayerCollision(player, obstacle));
    course.Step(20);
    // The button may come in a hidden phase of the blinking, so the model must be shown again and
    // stay so.
    EXPECT_TRUE(model->Enabled());
}
