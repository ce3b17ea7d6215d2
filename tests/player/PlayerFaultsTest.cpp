// Faults of the athlete's rules that the game mends: each test plays the situation that
// went wrong and checks what the player sees instead.
#include "level/Elevator.h"
#include "player/TestCourse.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/physics/SliderJoint2D.h"

#include <gtest/gtest.h>

using game::PlayerState;
using game::test::TestCourse;

namespace {
void RunRightAndJump(TestCourse& course, int runFrames) {
    auto& p = course.player();
    p.SetToggleRun(true);
    p.SetControllerRight(true);
    p.MoveRight();
    course.Step(runFrames);
    p.SetControllerRight(false);
    p.Action();
    course.Step();
    ASSERT_EQ(p.State(), PlayerState::FrontflipJump);
}
// A direction pressed in the water swims the athlete off.
void ExpectSwimsOffRight(TestCourse& course) {
    auto& p = course.player();
    const float x = p.X();
    p.SetControllerRight(true);
    p.MoveRight();
    course.Step(30);
    EXPECT_EQ(p.State(), PlayerState::Swim);
    EXPECT_GT(p.X(), x + 0.5f);
}
}  // namespace

TEST(PlayerFaults, TheRunTogglesFirstPressInTheFirstHalfSecondIsNotADoublePress) {
    TestCourse course;  // game time starts at 0
    auto& p = course.player();
    course.Step();
    ASSERT_EQ(p.State(), PlayerState::Stand);
    ASSERT_LT(engine::Time::TimeSinceStart(), 0.5f);
    p.SetToggleRun(true);
    course.Step();
    EXPECT_EQ(p.Sprint(), 0);
    EXPECT_EQ(p.State(), PlayerState::Stand);

    p.SetToggleRun(false);
    course.Step(10);
    p.SetToggleRun(true);  // a real double press: sprint
    EXPECT_FLOAT_EQ(p.Sprint(), 0.75f);
    course.Step();
    EXPECT_EQ(p.State(), PlayerState::Run);
}

TEST(PlayerFaults, ACrashPaidWithALifeIsNotUndoneByAMoveInTheSameFrame) {
    TestCourse course;
    auto& p = course.player();
    p.SetFreestyle(true);
    p.SetAdvanced(true);
    course.StartAt(TestCourse::FlatX);
    course.PressActionAt({0, 30, 50, 67}, 120);
    ASSERT_EQ(p.State(), PlayerState::BackflipStand);

    // A crate drops on the standing athlete's head.
    auto* crate = engine::GameObject::Find("Crate")->GetComponent<engine::Rigidbody2D>();
    crate->SetPosition({p.X() - 0.2f, 2.6f});
    crate->SetVelocity({0, -3});
    ASSERT_TRUE(course.StepUntil([&] { return p.Lives() == 2; }, 60));
    EXPECT_EQ(p.State(), PlayerState::BackflipStand);  // the crash waits for the next physics step
    p.SetControllerRight(true);
    p.MoveRight();
    p.Action();
    course.Step();
    EXPECT_EQ(p.State(), PlayerState::Ragdoll);
    EXPECT_FALSE(p.Animating());
    EXPECT_EQ(course.reports().trickScores.back().score, -1);  // the crash's own entry ran
}

TEST(PlayerFaults, AnAthleteThatFallsIntoWaterAsARagdollSwimsWhereItFell) {
    TestCourse course;
    auto& p = course.player();
    p.SetFreestyle(true);
    p.SetAdvanced(true);
    course.StartAt(12);
    RunRightAndJump(course, 30);
    const float takeOffX = p.X();
    ASSERT_TRUE(course.StepUntil([&] { return p.State() == PlayerState::SwimStill; }, 120));
    course.Step(30);
    EXPECT_TRUE(p.Animating());
    EXPECT_GT(p.X(), TestCourse::PoolLeft);  // in the pool, not back at the take-off point
    EXPECT_GT(p.X(), takeOffX + 1);
    EXPECT_GT(p.Y(), TestCourse::WaterY - 2);

    p.Action();  // SwimStill -> ExitWater
    course.Step(5);
    EXPECT_EQ(p.State(), PlayerState::ExitWater);
    ExpectSwimsOffRight(course);
}

TEST(PlayerFaults, ARefusedRespawnLeavesTheAthleteAbleToMoveOn) {
    TestCourse course;
    auto& p = course.player();
    p.SetFreestyle(true);  // respawns at the spawn point are refused in freestyle
    p.SetAdvanced(false);  // so getting up asks for one
    course.StartAt(TestCourse::FlatX);
    course.PressActionAt({0, 30, 35, 60}, 0);
    ASSERT_TRUE(course.StepUntil([&] { return p.State() == PlayerState::Ragdoll; }, 90));
    course.Step(70);
    p.Action();
    course.Step(3);
    EXPECT_EQ(course.reports().resetsAtSpawnPoint, 1);
    EXPECT_NE(p.State(), PlayerState::ResetAtLastObjectiveNormal);
    p.SetControllerRight(true);
    p.MoveRight();
    course.Step(10);
    EXPECT_EQ(p.State(), PlayerState::Walk);
}

TEST(PlayerFaults, AJumpOutOfTheWaterIsNotCaughtBackBySwimmingAtTheBodySwitch) {
    TestCourse course;
    auto& p = course.player();
    p.SetFreestyle(true);
    course.StartAt(14);
    p.SetControllerRight(true);
    p.MoveRight();
    course.Step(60);
    p.MoveRight();
    course.Step(40);
    ASSERT_EQ(p.State(), PlayerState::Swim);
    const float y = p.Y();
    p.Action();
    for (int i = 0; i < 30; ++i) {
        course.Step();
        ASSERT_EQ(p.State(), PlayerState::FrontflipJump) << "frame " << i;
    }
    EXPECT_GT(p.Y(), y + 0.5f);
}

TEST(PlayerFaults, AFlipTakenOnARisingElevatorDoesNotSendItDown) {
    TestCourse course;
    auto& p = course.player();
    p.SetFreestyle(true);
    course.StartAt(TestCourse::ElevatorX - 3);
    p.SetControllerRight(true);
    p.MoveRight();
    course.Step(50);
    p.SetControllerRight(false);
    p.StopMoving();
    course.Step(20);
    p.SetControllerUp(true);
    course.Step(20);
    auto& slider = *engine::GameObject::Find("Elevator")->GetComponent<engine::SliderJoint2D>();
    ASSERT_EQ(slider.Motor().motorSpeed, game::Elevator::UpSpeed);

    p.Action();  // the crouch: the ragdoll takes over from the animated body
    for (int i = 0; i < 10; ++i) {
        course.Step();
        ASSERT_EQ(slider.Motor().motorSpeed, game::Elevator::UpSpeed) << "frame " << i;
    }
    EXPECT_EQ(p.State(), PlayerState::BackflipChair);
}

TEST(PlayerFaults, ADirectionAndTheRunTogglePressedInOneFrameRunInThatDirection) {
    struct Case {
        const char* what;
        bool toggleFirst;
        int direction;
    };
    for (const Case& c : {Case{"toggle, then right", true, 1}, Case{"right, then toggle", false, 1},
                          Case{"toggle, then left", true, -1}, Case{"left, then toggle", false, -1}}) {
        SCOPED_TRACE(c.what);
        TestCourse course;
        auto& p = course.player();
        course.StartAt(TestCourse::FlatX);
        auto press = [&] {
            (c.direction > 0 ? p.SetControllerRight(true) : p.SetControllerLeft(true));
            c.direction > 0 ? p.MoveRight() : p.MoveLeft();
        };
        if (c.toggleFirst) p.SetToggleRun(true);
        press();
        if (!c.toggleFirst) p.SetToggleRun(true);
        course.Step();
        EXPECT_EQ(p.State(), PlayerState::Run);
        EXPECT_EQ(p.RightFacing(), c.direction > 0);
        course.Step(40);
        EXPECT_GT(p.X() * static_cast<float>(c.direction), 2.0f) << "runs off the way it was sent";

        p.SetToggleRun(false);  // a release well after the press: back to a walk
        course.Step();
        EXPECT_EQ(p.State(), PlayerState::Walk);
    }
}

TEST(PlayerFaults, LettingGoOfTheDirectionInTheFrameOfTheJumpStillJumps) {
    for (bool releaseFirst : {false, true}) {
        SCOPED_TRACE(releaseFirst ? "direction released, then the button" : "button, then the direction released");
        TestCourse course;
        auto& p = course.player();
        p.SetFreestyle(true);
        course.StartAt(TestCourse::FlatX);
        p.SetControllerRight(true);
        p.MoveRight();
        course.Step(30);
        ASSERT_EQ(p.State(), PlayerState::Walk);
        auto release = [&] {
            p.SetControllerRight(false);
            p.StopMoving();
        };
        if (releaseFirst) release();
        p.Action();
        if (!releaseFirst) release();
        course.Step();
        EXPECT_EQ(p.State(), PlayerState::FrontflipJump);
        EXPECT_FALSE(p.Animating());
    }
}

// A crash high above the pool in a slow, low-gravity fall: the athlete lies in the air for
// over a second, and a direction stands it up there, on the water's surface below it.
TEST(PlayerFaults, AnAthleteStoodUpInTheAirAboveWaterSwimsOnceItComesDown) {
    TestCourse course;
    auto& p = course.player();
    p.SetFreestyle(true);  // no respawn to get out of it
    p.SetAdvanced(true);
    course.StartAt(TestCourse::FlatX);
    course.PressActionAt({0, 30, 35, 60}, 0);
    ASSERT_TRUE(course.StepUntil([&] { return p.State() == PlayerState::Ragdoll; }, 90));

    // The ragdoll, held still in the air over the middle of the pool as the slow fall has it.
    const engine::Vector2 lift{(TestCourse::PoolLeft + TestCourse::PoolRight) / 2 - p.X(), 2.5f};
    const auto bodies = p.transform().Find("Ragdoll")->gameObject().GetComponentsInChildren<engine::Rigidbody2D>();
    std::vector<engine::Vector2> lifted;
    for (auto* body : bodies) lifted.push_back(body->Position() + lift);  // parts carry their children along
    for (size_t i = 0; i < bodies.size(); ++i) {
        bodies[i]->SetPosition(lifted[i]);
        bodies[i]->SetVelocity({});
        bodies[i]->SetAngularVelocity(0);
        bodies[i]->SetGravityScale(0);
    }
    course.Step(70);
    ASSERT_EQ(p.State(), PlayerState::Ragdoll);
    ASSERT_GT(p.Y(), TestCourse::WaterY + 1.5f);

    p.SetControllerRight(true);
    p.MoveRight();
    p.SetControllerRight(false);
    p.StopMoving();
    ASSERT_TRUE(course.StepUntil([&] { return p.State() == PlayerState::SwimStill; }, 120))
        << "stuck in " << game::test::StateName(p.State());
    ExpectSwimsOffRight(course);
}

// A drag in practice can carry the ragdoll over a course's end wall; below the course there is
// nothing to land on, and the athlete fell for good.
TEST(PlayerFaults, AnAthleteCarriedOffTheCourseIsBackAtItsSpawnPoint) {
    TestCourse course;
    auto& p = course.player();
    p.SetPractice(true);
    p.SetAdvanced(true);
    course.StartAt(TestCourse::FlatX);
    p.ResetAtPosition(-40, 5);  // beyond the course's west end
    ASSERT_TRUE(course.StepUntil([&] { return p.State() == PlayerState::Fall; }, 30));
    ASSERT_TRUE(course.StepUntil([&] { return p.State() != PlayerState::Fall; }, 5 * 60)) << p.Y();
    course.Step(60);
    EXPECT_EQ(p.State(), PlayerState::Stand);
    EXPECT_NEAR(p.X(), TestCourse::FlatX, 0.5f);
    EXPECT_NEAR(p.Y(), 0, 0.5f);
    EXPECT_EQ(p.Lives(), game::Player::FullLives);
}

TEST(PlayerFaults, ALandingOnTheFeetInAFlipPoseIsNotUndoneByAPressInTheSameFrame) {
    TestCourse course;
    auto& p = course.player();
    course.StartAt(TestCourse::FlatX);
    course.PressActionAt({0, 30, 42}, 0);  // crouch, jump, flip; no landing press
    ASSERT_TRUE(course.StepUntil([&] { return !course.reports().landings.empty(); }, 180));
    ASSERT_NE(course.reports().landings.back(), game::PlayerResults::Dead);
    ASSERT_EQ(p.State(), PlayerState::Backflip1);  // standing waits for the next physics step
    p.Action();  // the landing press, late
    course.Step();
    EXPECT_EQ(p.State(), PlayerState::BackflipStand);
}
