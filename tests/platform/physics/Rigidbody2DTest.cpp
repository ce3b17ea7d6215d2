/*
 * Checks how a body, its object's transform and its colliders stay in agreement. Values are set on
 * one side and read on the other, sometimes at once and sometimes after a step, and that
 * difference is part of what is tested: teleports and velocities show immediately, while kinematic
 * moves wait for the step. Mass, inertia, gravity scale, mirroring and switching simulation off
 * are covered the same way.
 */
#include "PhysicsTestKit.h"

#include "platform/physics/CapsuleCollider2D.h"

#include <gtest/gtest.h>

namespace engine::test {
namespace {

TEST(Rigidbody2D, RotationAccumulatesOverWholeTurns) {
    PhysicsWorldTest world;
    auto* body = BodyOf(MakeBox("Spinner", {0, 0}, {1, 0.2f}, {RigidbodyType2D::Dynamic}));
    body->SetAngularVelocity(370);
    world.Step(60);  // one second
    // 370 degrees per second over 60 steps of 1/60 s is 370, not the wrapped angle 10.
    EXPECT_NEAR(body->Rotation(), 370, 0.05f);
    EXPECT_NEAR(body->transform().Rotation(), 370, 0.05f);

    // Two full turns and 5 degrees backwards; neither the body nor the transform may reduce it to
    // -5.
    body->SetRotation(-725);
    EXPECT_FLOAT_EQ(body->Rotation(), -725);
    EXPECT_NEAR(body->transform().Rotation(), -725, 1e-3f);
}

TEST(Rigidbody2D, AngularVelocityRoundTripsInDegreesPerSecond) {
    PhysicsWorldTest world;
    auto* body = BodyOf(MakeBox("Spinner", {0, 0}, {1, 1}, {RigidbodyType2D::Dynamic}));
    for (float degrees : {-1690.0f, -57.29578f, 0.5f, 370.0f, 5000.0f}) {
        body->SetAngularVelocity(degrees);
        // The tolerance grows with the value: 0.005 at 5000 but only 0.0000005 at 0.5, so small
        // speeds are held just as tightly.
        EXPECT_NEAR(body->AngularVelocity(), degrees, std::fabs(degrees) * 1e-6f) << degrees;
    }
}

TEST(Rigidbody2D, TeleportMovesTheObjectAndGameMovesReachTheBody) {
    PhysicsWorldTest world;
    GameObject* o = MakeBox("Crate", {1, 2}, {1, 1}, {RigidbodyType2D::Dynamic});
    auto* body = BodyOf(o);
    body->SetPosition({5, -3});
    // Read without a step in between: a teleport reaches the transform at once.
    EXPECT_EQ(o->transform().Position(), (Vector3{5, -3, 0}));

    // The other direction: the body must report the new place before any step, or the step would
    // start from the old one and pull the object back.
    o->transform().SetPosition({-2, 4, 7});
    EXPECT_EQ(body->Position(), (Vector2{-2, 4}));
    world.Step();
    EXPECT_NEAR(o->transform().Position().x, -2, 1e-5f);
    EXPECT_EQ(o->transform().Position().z, 7) << "depth is the object's own";
}

TEST(Rigidbody2D, MassIsSpreadOverTheCollidersAndSurvivesFrozenRotation) {
    PhysicsWorldTest world;
    GameObject* o = MakeObject("Torso", {0, 0}, {RigidbodyType2D::Dynamic});
    // The collider is added before the mass is set, so there is a shape to spread the mass over
    // and the inertia can be above zero.
    o->AddComponent<CapsuleCollider2D>()->SetSize({0.2f, 0.3f});
    auto* body = BodyOf(o);
    body->SetMass(0.852f);
    EXPECT_FLOAT_EQ(body->Mass(), 0.852f);
    const float inertia = body->Inertia();
    EXPECT_GT(inertia, 0);

    body->SetAngularVelocity(90);
    body->SetFreezeRotation(true);
    // Freezing stops the spin at once, without a step.
    EXPECT_FLOAT_EQ(body->AngularVelocity(), 0);
    body->SetFreezeRotation(false);
    // Unfreezing must bring back the inertia from before, not leave it at zero or at a default.
    EXPECT_NEAR(body->Inertia(), inertia, inertia * 1e-4f);

    // A unit impulse at the centre gives exactly 1 / m of speed.
    body->AddForce({0.852f, 0}, ForceMode2D::Impulse);
    EXPECT_NEAR(body->Velocity().x, 1, 1e-5f);
}

TEST(Rigidbody2D, InertiaIsAboutTheCentreOfMass) {
    PhysicsWorldTest world;
    GameObject* o = MakeObject("Arm", {0, 0}, {RigidbodyType2D::Dynamic});
    auto* box = o->AddComponent<BoxCollider2D>();
    box->SetSize({0.2f, 1});
    box->SetOffset({0, -0.5f});  // origin at the shoulder, mass below it
    BodyOf(o)->SetMass(2);
    // Box formula m(w² + h²)/12 = 2 × 1.04 / 12, about 0.173. Measured about the shoulder it would
    // gain 2 × 0.5² = 0.5, far outside the tolerance.
    EXPECT_NEAR(BodyOf(o)->Inertia(), 2 * (0.2f * 0.2f + 1 * 1) / 12, 1e-3f);
    EXPECT_NEAR(BodyOf(o)->WorldCenterOfMass().y, -0.5f, 1e-5f);
}

TEST(Rigidbody2D, GravityScaleAndKinematicMoves) {
    PhysicsWorldTest world({0, -10});
    auto* light = BodyOf(MakeBall("Light", {0, 0}, 0.1f, {RigidbodyType2D::Dynamic}));
    auto* normal = BodyOf(MakeBall("Normal", {3, 0}, 0.1f, {RigidbodyType2D::Dynamic}));
    light->SetGravityScale(0.5f);
    world.Step(30);
    // Compares the two balls rather than a computed speed, so the result doesn't depend on how the
    // solver integrates gravity.
    EXPECT_NEAR(light->Velocity().y, normal->Velocity().y * 0.5f, 1e-3f);

    auto* platform = BodyOf(MakeBox("Platform", {0, -5}, {2, 0.2f}, {RigidbodyType2D::Kinematic}));
    platform->MovePosition({0.5f, -5});
    EXPECT_EQ(platform->Position(), (Vector2{0, -5})) << "a move happens during the step";
    world.Step();
    EXPECT_NEAR(platform->Position().x, 0.5f, 1e-4f);
    EXPECT_NEAR(platform->transform().Position().x, 0.5f, 1e-4f);
}

TEST(Rigidbody2D, ChildCollidersAttachToTheBodyAndFollowItsObject) {
    PhysicsWorldTest world;
    GameObject* root = MakeObject("Athlete", {0, 0}, {RigidbodyType2D::Dynamic});
    GameObject* child = GameObject::Create("Sensor");
    child->transform().SetParent(&root->transform(), false);
    child->transform().SetLocalPosition({0, -1, 0});
    auto* sensor = child->AddComponent<CircleCollider2D>();
    // Attached as soon as it is added, by way of the parent, since the child has no body of its
    // own.
    EXPECT_EQ(sensor->AttachedRigidbody(), BodyOf(root));
    EXPECT_TRUE(sensor->OverlapPoint({0, -1}));

    BodyOf(root)->SetPosition({3, 0});
    // The child's local offset (0, -1) added to the body's new position (3, 0), with no step
    // needed.
    EXPECT_TRUE(sensor->OverlapPoint({3, -1}));

    child->transform().SetLocalPosition({0, 1, 0});  // moved by game code relative to the body
    world.Step();
    EXPECT_TRUE(sensor->OverlapPoint({3, 1}));
    // The old place must be empty too, or the shape would have been copied rather than moved.
    EXPECT_FALSE(sensor->OverlapPoint({3, -1}));

    // Without the body the collider stands still on its own.
    GameObject::Destroy(BodyOf(root));
    world.Step();
    // Only the body component is destroyed; root and child objects live on, and the step lets the
    // removal take effect.
    EXPECT_EQ(sensor->AttachedRigidbody(), nullptr);
    EXPECT_TRUE(sensor->OverlapPoint({3, 1}));
}

TEST(Rigidbody2D, MirroredObjectMirrorsItsColliders) {
    PhysicsWorldTest world;
    GameObject* o = MakeObject("Foot", {0, 0}, {RigidbodyType2D::Dynamic});
    auto* box = o->AddComponent<BoxCollider2D>();
    box->SetSize({0.2f, 0.2f});
    box->SetOffset({1, 0});
    EXPECT_TRUE(box->OverlapPoint({1, 0}));
    o->transform().SetLocalScale({-1, 1, 1});
    world.Step();
    // The offset of 1 times the scale of -1 puts the box around x = -1.
    EXPECT_TRUE(box->OverlapPoint({-1, 0}));
    EXPECT_FALSE(box->OverlapPoint({1, 0}));
    // A flip must not be read as a half turn of the body.
    EXPECT_NEAR(BodyOf(o)->Rotation(), 0, 1e-5f);
}

TEST(Rigidbody2D, NotSimulatedBodyFollowsItsTransformAndStartsFromThere) {
    PhysicsWorldTest world({0, -10});
    GameObject* o = MakeBall("Hand", {0, 0}, 0.1f, {RigidbodyType2D::Dynamic});
    auto* body = BodyOf(o);
    body->SetSimulated(false);
    world.Step(10);
    EXPECT_EQ(o->transform().Position(), (Vector3{0, 0, 0})) << "not simulated: no fall";
    o->transform().SetLocalPosition({2, 1, 0});
    o->transform().SetLocalRotation(30);
    body->SetSimulated(true);
    // Switching on takes the pose from the transform before any step, so the fall below starts
    // from y = 1 and not from the old origin.
    EXPECT_EQ(body->Position(), (Vector2{2, 1}));
    EXPECT_NEAR(body->Rotation(), 30, 1e-4f);
    world.Step();
    EXPECT_LT(o->transform().Position().y, 1);
}

}  // namespace
}  // namespace engine::test
