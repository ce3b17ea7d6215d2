/*
 * Drives the elevator prefab through its three commands and checks the slider joint's motor first,
 * then the real movement with a box riding on top. The commands change only the motor speed; the
 * joint's limits at 0 and 5 end the travel, and the motor force holds the load. The fixture lets
 * the box settle before a test begins, so heights can be compared with the resting position.
 */
#include "level/Elevator.h"

#include "platform/core/Resources.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/physics/SliderJoint2D.h"
#include "support/World.h"

#include <gtest/gtest.h>

#include <functional>

using engine::GameObject;

namespace {

// The elevator prefab at the origin (its platform 0.3 thick above it) with a 6 kg box standing on it.
class ElevatorTest : public ::testing::Test {
protected:
    ElevatorTest() {
        platform = engine::Instantiate(engine::Resources::Load<engine::Prefab>("Level/Elevator"));
        elevator = platform->GetComponent<game::Elevator>();
        joint = platform->GetComponent<engine::SliderJoint2D>();
        body = platform->GetComponent<engine::Rigidbody2D>();
        GameObject* box = GameObject::Create("Rider");
        // The box is 1 high, so with its centre at 0.8 its underside is at 0.3, right on top of
        // the platform.
        box->transform().SetPosition({0, 0.8f, 0});
        rider = box->AddComponent<engine::Rigidbody2D>();
        rider->SetMass(6);
        // Without rotation the box cannot tip, so its centre stays 0.8 above the platform's origin
        // during the ride.
        rider->SetFreezeRotation(true);
        box->AddComponent<engine::BoxCollider2D>()->SetSize({0.5f, 1});
        world.StepSeconds(0.5f);
    }

    float Height() const { return body->Position().y; }

    // Declared first, so the world exists before the constructor body creates objects in it.
    engine::test::World world;
    GameObject* platform;
    game::Elevator* elevator;
    engine::SliderJoint2D* joint;
    engine::Rigidbody2D* body;
    engine::Rigidbody2D* rider;
};

TEST_F(ElevatorTest, UpDownAndStopSetOnlyTheMotorSpeed) {
    // std::function, not member pointers: GCC's alignment sanitizer misreads calls through those.
    struct Case {
        std::function<void(game::Elevator&)> call;
        float speed;
    };
    // The motor is read without stepping the world, so each call has to take effect at once.
    for (const Case& c : {Case{&game::Elevator::Up, 3}, Case{&game::Elevator::Stop, 0}, Case{&game::Elevator::Down, -4}}) {
        c.call(*elevator);
        EXPECT_EQ(joint->Motor().motorSpeed, c.speed);
        EXPECT_EQ(joint->Motor().maxMotorTorque, 3000) << "the scene's motor force stays";
        EXPECT_TRUE(joint->UseMotor());
    }
}

TEST_F(ElevatorTest, RidesUpHoldsAndComesBackDownCarryingWhatStandsOnIt) {
    ASSERT_NEAR(Height(), 0, 0.02f) << "rests on its lower limit";
    ASSERT_NEAR(rider->Position().y, 0.8f, 0.05f);

    elevator->Up();
    world.StepSeconds(1);
    EXPECT_NEAR(joint->JointSpeed(), 3, 0.05f);
    EXPECT_NEAR(Height(), 3, 0.15f);
    EXPECT_NEAR(rider->Position().y - Height(), 0.8f, 0.05f) << "the rider goes up with it";

    elevator->Stop();
    world.StepSeconds(0.1f);
    // The height is taken a tenth of a second after the stop, once the platform has come to rest,
    // so only later sagging would count.
    const float held = Height();
    world.StepSeconds(1);
    EXPECT_NEAR(Height(), held, 0.01f) << "stopped, it holds the platform and its rider";
    EXPECT_NEAR(rider->Position().y - Height(), 0.8f, 0.05f);

    elevator->Up();
    // Three more seconds at 3 m/s would lead to about 12, so a height of 5 can only come from the
    // joint's limit.
    world.StepSeconds(3);
    EXPECT_NEAR(Height(), 5, 0.02f) << "up to its upper limit";

    elevator->Down();
    // At 4 m/s the way down from 5 takes 1.25 seconds, so after half a second the platform is
    // still moving and its speed can be read. The next 1.5 seconds leave time to arrive and for
    // the rider to settle.
    world.StepSeconds(0.5f);
    EXPECT_NEAR(joint->JointSpeed(), -4, 0.05f);
    world.StepSeconds(1.5f);
    EXPECT_NEAR(Height(), 0, 0.02f) << "down to its lower limit";
    EXPECT_NEAR(rider->Position().y, 0.8f, 0.05f);
}

}  // namespace
