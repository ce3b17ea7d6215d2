/*
 * Checks how a body part joint turns a pose into a target angle and drives a hinge motor toward
 * it. Each test wraps the hinge of a HingedPair, sets the angle directly with Bend, and reads back
 * the target or the motor. The world is not stepped after construction, so angles stay exactly
 * where Bend put them and motor values come only from the joint's own calls.
 */
#include "player/PlayerBodyPartJoint.h"
#include "player/PlayerBodyPoseData.h"
#include "platform/core/GameObject.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/HingeJoint2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "support/World.h"

#include <gtest/gtest.h>

using game::PlayerBodyPartJoint;
using P = game::PlayerBodyPoseData;

namespace {
// Two floating bodies joined by a hinge at rest (angle 0).
struct HingedPair {
    engine::test::World world;
    engine::Rigidbody2D* own;
    engine::Rigidbody2D* connected;
    engine::HingeJoint2D* hinge;

    HingedPair() {
        auto body = [](const char* name) {
            auto* o = engine::GameObject::Create(name);
            auto* b = o->AddComponent<engine::Rigidbody2D>();
            // Without gravity nothing but the test turns the bodies. The colliders, 0.1 in radius
            // and 0.5 apart, do not touch either.
            b->SetGravityScale(0);
            o->AddComponent<engine::CircleCollider2D>()->SetRadius(0.1f);
            return b;
        };
        own = body("Own");
        connected = body("Connected");
        connected->transform().SetPosition({0, -0.5f, 0});
        hinge = own->gameObject().AddComponent<engine::HingeJoint2D>();
        hinge->SetConnectedBody(connected);
        world.Step();
    }
    // Sets the joint angle relative to the own body, so Bend(-100) reads as -100 whatever that
    // body's rotation; calls do not add up.
    void Bend(float degrees) {
        connected->SetRotation(own->Rotation() + degrees);
        connected->SetAngularVelocity(0);
    }
};
}  // namespace

TEST(PlayerBodyPartJoint, TakesThePoseMirroredWhenFacingLeftAndServosTowardIt) {
    HingedPair pair;
    PlayerBodyPartJoint hip(PlayerBodyPartJoint::TQLPlayerJointTypeLowerTorsoLeftThigh, pair.hinge);
    hip.SetPose(P::TQLPlayerPoseChair, true);
    EXPECT_EQ(hip.TargetAngle(), 125);
    EXPECT_TRUE(pair.hinge->UseMotor());
    EXPECT_EQ(pair.hinge->Motor().maxMotorTorque, 50);
    // Setting a pose supplies target and torque only; the speed stays 0 until Update computes it.
    EXPECT_EQ(pair.hinge->Motor().motorSpeed, 0);

    hip.SetPose(P::TQLPlayerPoseChair, false);
    EXPECT_EQ(hip.TargetAngle(), -125);
    // Shares the hinge with hip, yet hip keeps its own target of -125, on which the servo check
    // below relies.
    PlayerBodyPartJoint ankle(PlayerBodyPartJoint::TQLPlayerJointTypeLeftCalfFoot, pair.hinge);
    ankle.SetPose(P::TQLPlayerPoseChair, false);
    EXPECT_EQ(ankle.TargetAngle(), 55);

    // Servo: speed = -gain * (angle - target), torque kept.
    pair.Bend(-100);
    hip.Update();
    EXPECT_NEAR(pair.hinge->JointAngle(), -100, 0.01f);
    // The angle is 25 short of the target, so the speed is -3 * 25 = -75, which turns the joint
    // further down toward -125.
    EXPECT_NEAR(pair.hinge->Motor().motorSpeed, -3 * (-100 + 125), 0.05f);
    EXPECT_EQ(pair.hinge->Motor().maxMotorTorque, 50);
}

TEST(PlayerBodyPartJoint, APoseCountsAsAchievedWithinFiveDegrees) {
    HingedPair pair;
    PlayerBodyPartJoint knee(PlayerBodyPartJoint::TQLPlayerJointTypeLeftThighCalf, pair.hinge);
    knee.SetPose(P::TQLPlayerPoseLand, true);  // target 65
    struct Case { float angle; bool achieved; };
    // The target is 65, so the limits are 60 and 70. The cases sit 0.01 to either side, leaving
    // the exact limits open to float rounding.
    for (auto c : {Case{65, true}, Case{69.99f, true}, Case{60.01f, true}, Case{70.01f, false}, Case{59.99f, false}, Case{0, false}}) {
        pair.Bend(c.angle);
        EXPECT_EQ(knee.IsPoseAchieved(), c.achieved) << c.angle;
    }
}

TEST(PlayerBodyPartJoint, PanicHoldsTheCurrentAngleWithAlmostNoTorque) {
    HingedPair pair;
    PlayerBodyPartJoint elbow(PlayerBodyPartJoint::TQLPlayerJointTypeLeftArmForearm, pair.hinge);
    elbow.SetPose(P::TQLPlayerPoseBackflipNormal, true);
    pair.Bend(-40);
    elbow.Update();
    // Kept to show that SetPanic changes target and torque but not the speed; only the next Update
    // brings it to 0, as angle and target are then both -40.
    const float speed = pair.hinge->Motor().motorSpeed;
    elbow.SetPanic();
    EXPECT_NEAR(elbow.TargetAngle(), -40, 0.01f);
    EXPECT_EQ(pair.hinge->Motor().maxMotorTorque, PlayerBodyPartJoint::PanicMaxMotorTorque);
    EXPECT_EQ(pair.hinge->Motor().motorSpeed, speed);
    elbow.Update();
    EXPECT_NEAR(pair.hinge->Motor().motorSpeed, 0, 0.05f);
}
