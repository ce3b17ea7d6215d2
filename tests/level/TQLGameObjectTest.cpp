/*
 * Exercises ResetGameObject on props that have been moved, dropped or cut loose. Each test places
 * a prop, runs a step while it is still untouched, disturbs it and then resets it, comparing the
 * result with the original placement. Together they cover a crate with a body, a body that may not
 * sleep, an object without a body and a crate held by a joint.
 */
#include "level/TQLGameObject.h"

#include "platform/core/Resources.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/HingeJoint2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "support/World.h"

#include <gtest/gtest.h>

using engine::GameObject;

namespace {

// A floor from x -20 to 20 with its top at y 0.
void Floor() {
    GameObject* floor = GameObject::Create("Floor");
    // The box is 1 high and centred on its position, so a centre at -0.5 puts its top at 0.
    floor->transform().SetPosition({0, -0.5f, 0});
    floor->AddComponent<engine::BoxCollider2D>()->SetSize({40, 1});
}

GameObject* Crate(engine::Vector2 at, float rotation) {
    // The z of 0.5 is unlike the default 0, so a reset that dropped the depth would show in the
    // position check.
    return engine::Instantiate(engine::Resources::Load<engine::Prefab>("Level/Crate"), engine::Vector3{at.x, at.y, 0.5f},
                               rotation);
}

TEST(ResettableObject, ReturnsToItsStartPositionAndRotationAtRest) {
    engine::test::World world;
    Floor();
    GameObject* crate = Crate({2, 0.5f}, 20);  // tilted, just above the floor
    auto* body = crate->GetComponent<engine::Rigidbody2D>();
    world.Step();

    body->SetVelocity({6, 4});
    body->SetAngularVelocity(300);
    world.StepSeconds(1);
    // Guards the checks below: had the crate hardly moved, they would pass without a working
    // reset.
    ASSERT_GT(engine::Vector2::Distance(crate->transform().Position(), {2, 0.5f}), 1);

    crate->GetComponent<game::TQLGameObject>()->ResetGameObject();
    EXPECT_EQ(crate->transform().Position(), (engine::Vector3{2, 0.5f, 0.5f}));
    EXPECT_FLOAT_EQ(crate->transform().Rotation(), 20) << "back at its initial rotation, not at 0";
    // Transform and body are checked separately, since a body left at its old place would carry
    // the transform back there on the next step.
    EXPECT_EQ(body->Position(), (engine::Vector2{2, 0.5f}));
    EXPECT_FLOAT_EQ(body->Rotation(), 20);
    EXPECT_EQ(body->Velocity(), (engine::Vector2{0, 0}));
    EXPECT_EQ(body->AngularVelocity(), 0);
    EXPECT_TRUE(body->IsSleeping());

    world.Step();
    EXPECT_NEAR(crate->transform().Rotation(), 20, 1e-3f) << "the next step starts from there";
}

TEST(ResettableObject, NeverSleepingBodyStaysAwake) {
    engine::test::World world;
    GameObject* crate = Crate({0, 3}, 0);
    auto* body = crate->GetComponent<engine::Rigidbody2D>();
    body->SetSleepMode(engine::RigidbodySleepMode2D::NeverSleep);
    world.StepSeconds(0.5f);
    crate->GetComponent<game::TQLGameObject>()->ResetGameObject();
    EXPECT_TRUE(body->IsAwake());
    world.StepSeconds(0.5f);
    // Dropping more than 1 unit from y 3 within half a second takes a body that was awake right
    // from the reset.
    EXPECT_LT(crate->transform().Position().y, 2) << "an awake prop falls again at once";
}

TEST(ResettableObject, WithoutBodyItIsOnlyPutBack) {
    engine::test::World world;
    GameObject* sign = GameObject::Create("Sign");
    sign->transform().SetPosition({1, 2, 3});
    sign->transform().SetRotation(-30);
    auto* prop = sign->AddComponent<game::TQLGameObject>();
    world.Step();
    sign->transform().SetPosition({5, 5, 5});
    sign->transform().SetRotation(90);
    prop->ResetGameObject();
    EXPECT_EQ(sign->transform().Position(), (engine::Vector3{1, 2, 3}));
    EXPECT_FLOAT_EQ(sign->transform().Rotation(), -30);
}

TEST(ResettableObject, SwitchedOffJointsWorkAgainAfterReset) {
    engine::test::World world;
    GameObject* lamp = Crate({0, 5}, 0);
    auto* hinge = lamp->AddComponent<engine::HingeJoint2D>();
    // The anchor is 1 above the crate's centre, so the crate hangs from a point at y 6 with its
    // centre at y 5.
    hinge->SetAnchor({0, 1});
    world.Step();
    ASSERT_TRUE(hinge->IsCreated());

    hinge->SetEnabled(false);
    world.StepSeconds(0.5f);
    ASSERT_LT(lamp->transform().Position().y, 4) << "it falls once the joint is off";

    lamp->GetComponent<game::TQLGameObject>()->ResetGameObject();
    // The reset puts a body to rest, and a sleeping crate would stay at y 5 even without its
    // hinge. Waking it makes gravity pull, so the height check really tests the joint.
    lamp->GetComponent<engine::Rigidbody2D>()->WakeUp();
    world.StepSeconds(0.5f);
    EXPECT_TRUE(hinge->Enabled());
    EXPECT_TRUE(hinge->IsCreated());
    EXPECT_NEAR(lamp->transform().Position().y, 5, 0.05f) << "the hinge at its top holds it again";
}

}  // namespace
