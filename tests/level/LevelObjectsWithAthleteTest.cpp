/*
 * Runs a complete athlete on the test course against elevators and objective areas, so that player
 * control, physics contacts and level objects are tested together. Input goes in through the
 * player's own controls, and the results are read from the elevator's motor, the positions and the
 * objective's queries. Timing is counted in steps, 60 to a second, and each scenario waits until
 * the athlete has landed or settled before it measures. The elevator rides need the athlete to be
 * in the elevator's area, since that is what links the up and down controls to the motor.
 */
#include "level/Elevator.h"
#include "level/GameObjective.h"
#include "level/TQLGameObject.h"
#include "player/TestCourse.h"

#include "platform/core/Layers.h"
#include "platform/core/Resources.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/physics/SliderJoint2D.h"

#include <gtest/gtest.h>

using engine::GameObject;
using game::PlayerState;
using game::test::TestCourse;

namespace {

// Reads the speed the motor is set to and not the platform's movement, so a command shows before
// the world is stepped. The elevator must have a slider joint, as there is no test for null.
float MotorSpeed(const game::Elevator& elevator) {
    return elevator.GetComponent<engine::SliderJoint2D>()->Motor().motorSpeed;
}

// The course's elevator: the athlete walks onto it, rides it with up and down, and sends it
// back down when it walks off.
TEST(AthleteOnLevelObjects, RidesTheElevatorWithUpAndDown) {
    TestCourse course;
    game::Player& athlete = course.player();
    auto* elevator = GameObject::FindObjectOfType<game::Elevator>();
    auto* platform = elevator->GetComponent<engine::Rigidbody2D>();
    ASSERT_EQ(MotorSpeed(*elevator), game::Elevator::DownSpeed);

    course.StartAt(TestCourse::ElevatorX - 4);
    athlete.MoveRight();
    // The elevator is at its down speed until the athlete enters, so a motor speed of 0 marks the
    // moment of entry. The limit of 180 steps gives the walk three seconds.
    ASSERT_TRUE(course.StepUntil([&] { return MotorSpeed(*elevator) == 0; }, 180)) << "entering its area stops it";
    // Walking on beyond the centre puts the athlete well onto the platform before it stops.
    ASSERT_TRUE(course.StepUntil([&] { return athlete.X() > TestCourse::ElevatorX; }, 120));
    athlete.StopMoving();
    course.Step(30);
    // Measured as an offset, so the check during the ride does not depend on where the athlete's
    // origin lies. The 30 steps before it let the athlete come to a stand.
    const float standingHeight = athlete.Y() - platform->Position().y;

    athlete.SetControllerUp(true);
    EXPECT_EQ(MotorSpeed(*elevator), game::Elevator::UpSpeed);
    course.Step(60);
    EXPECT_NEAR(platform->Position().y, 3, 0.2f);
    EXPECT_NEAR(athlete.Y() - platform->Position().y, standingHeight, 0.05f) << "the athlete rides up with it";
    EXPECT_EQ(athlete.State(), PlayerState::Stand);

    // Releasing a control stops the motor, and up is released before down is pressed, so the two
    // are never held together.
    athlete.SetControllerUp(false);
    EXPECT_EQ(MotorSpeed(*elevator), 0);
    athlete.SetControllerDown(true);
    EXPECT_EQ(MotorSpeed(*elevator), game::Elevator::DownSpeed);
    // From a height of 3 the platform needs about 0.75 seconds at 4 m/s, so 60 steps are enough to
    // reach the bottom.
    course.Step(60);
    EXPECT_NEAR(platform->Position().y, 0, 0.02f);
    athlete.SetControllerDown(false);
    EXPECT_EQ(MotorSpeed(*elevator), 0);

    ASSERT_TRUE(course.StepUntil([&] { return athlete.State() == PlayerState::Stand; }, 120))
        << "it drops faster than the athlete falls at first, so it lands again";
    athlete.MoveRight();
    EXPECT_TRUE(course.StepUntil([&] { return MotorSpeed(*elevator) == game::Elevator::DownSpeed; }, 180))
        << "leaving its area sends it down";
}

// Both athletes on the course's objective: each one's areas see that athlete only.
TEST(AthleteOnLevelObjects, ObjectiveAreasSeeOnlyTheAthleteAsked) {
    TestCourse course;
    GameObject* one = &course.player().gameObject();
    GameObject* site = GameObject::Create("Site");
    // The second athlete is created under a site of its own at -10, away from the first one.
    site->transform().SetPosition({-10, 0, 0});
    GameObject* two = engine::Instantiate(engine::Resources::Load<engine::Prefab>("Models/Player2"), &site->transform());
    ASSERT_NE(two, nullptr);
    auto* objective = GameObject::FindObjectOfType<game::GameObjective>();
    auto* athleteTwo = two->GetComponent<game::Player>();

    struct Case {
        float oneX, twoX;
        bool oneInStart, twoInStart, oneInFinish, twoInFinish;
    };
    // The first two rows swap the athletes between the start area and flat ground. In the third
    // they stand in different areas at the same time, so an answer that mixed them up would show
    // in the start and in the finish query.
    for (const Case& c : {Case{TestCourse::ObjectiveX, TestCourse::FlatX, true, false, false, false},
                          Case{TestCourse::FlatX, TestCourse::ObjectiveX, false, true, false, false},
                          Case{TestCourse::ObjectiveFinishX, TestCourse::ObjectiveX, false, true, true, false}}) {
        course.StartAt(c.oneX);
        // The spawn point is set before the reset, so that the reset takes the athlete to the
        // place this row needs.
        athleteTwo->SetSpawnPointAt(c.twoX, 0);
        athleteTwo->ResetPlayer();
        course.Step(30);
        EXPECT_EQ(objective->StartContactingPlayer(*one), c.oneInStart) << c.oneX << " " << c.twoX;
        EXPECT_EQ(objective->StartContactingPlayer(*two), c.twoInStart) << c.oneX << " " << c.twoX;
        EXPECT_EQ(objective->FinishContactingPlayer(*one), c.oneInFinish) << c.oneX << " " << c.twoX;
        EXPECT_EQ(objective->FinishContactingPlayer(*two), c.twoInFinish) << c.oneX << " " << c.twoX;
    }
}

// A sideways elevator on a floor of its own, far from the course; the athlete walks right
// on it while it carries both to the right at 3 m/s.
class SidewaysCarry : public ::testing::TestWithParam<bool> {};

// The walk is measured relative to the deck over 30 steps, half a second. A gain of 1.0 means a
// pace of 2 m/s on the deck. Without the deck's speed added, the athlete makes 2 m/s over the
// ground against the deck's 3, so it falls back by 1 m/s, or 0.5 in that time.
TEST_P(SidewaysCarry, OnlyAWalkableObjectAddsItsSpeedToTheWalk) {
    const bool walkable = GetParam();
    TestCourse course;
    GameObject* floor = GameObject::Create("Floor");
    floor->SetLayer(engine::Layers::NameToLayer("Ground"));
    // The box is 2 high and centred at -1, so its top is at 0, and it reaches from 190 to 250,
    // enough for the whole ride.
    floor->transform().SetPosition({220, -1, 0});
    floor->AddComponent<engine::BoxCollider2D>()->SetSize({60, 2});
    GameObject* site = GameObject::Create("Site");  // built in place, so its joint anchors there
    site->transform().SetPosition({210, 0, 0});
    GameObject* ferry = engine::Instantiate(engine::Resources::Load<engine::Prefab>("Level/SideElevator"), &site->transform());
    ferry->GetComponent<game::TQLGameObject>()->isPlayerWalcable = walkable;
    auto* deck = ferry->GetComponent<engine::Rigidbody2D>();
    course.Step();

    // A little left of the ferry's centre at 210, which leaves deck to the right for the walk.
    course.StartAt(209.8f, 0.3f);
    course.player().MoveRight();
    course.Step(20);
    // On this elevator the up control means movement to the right. The six steps after it let the
    // deck reach its speed before the starting offset is taken.
    course.player().SetControllerUp(true);
    course.Step(6);
    const float onDeck = course.player().X() - deck->Position().x;
    course.Step(30);
    // The expected distances hold only if the deck runs at full speed and the athlete is still
    // walking, so the test ends here if either fails.
    ASSERT_NEAR(deck->Velocity().x, game::Elevator::UpSpeed, 0.01f);
    ASSERT_EQ(course.player().State(), PlayerState::Walk);
    const float walked = course.player().X() - deck->Position().x - onDeck;
    if (walkable)
        EXPECT_NEAR(walked, 1.0f, 0.1f) << "walks on the deck at its own pace";
    else
        EXPECT_NEAR(walked, -0.5f, 0.1f) << "walks at its own pace over the ground, so the deck overtakes it";
}

// Bool() supplies false and true, so the same ride runs once with each setting.
INSTANTIATE_TEST_SUITE_P(Walkable, SidewaysCarry, ::testing::Bool());

}  // namespace
