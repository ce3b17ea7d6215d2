#include "PhysicsTestKit.h"

#include "platform/physics/HingeJoint2D.h"

#include <gtest/gtest.h>

namespace engine::test {
namespace {

// A thigh hanging from a pelvis: the hinge sits on the pelvis and connects the thigh.
struct Leg {
    GameObject* root;
    GameObject* pelvis;
    GameObject* thigh;
    HingeJoint2D* hip;

    explicit Leg(bool pelvisFixed = true) {
        root = GameObject::Create("Athlete");
        pelvis = Part("Pelvis", {0, 1}, pelvisFixed ? RigidbodyType2D::Static : RigidbodyType2D::Dynamic);
        thigh = Part("Thigh", {0.1f, 0.7f}, RigidbodyType2D::Dynamic);
        hip = pelvis->AddComponent<HingeJoint2D>();
        hip->SetConnectedBody(BodyOf(thigh));
        hip->SetAnchor({0.1f, -0.1f});
    }
    GameObject* Part(const char* name, Vector2 at, RigidbodyType2D type) {
        GameObject* o = GameObject::Create(name);
        o->SetLayer(Layers::NameToLayer("Player"));
        o->transform().SetParent(&root->transform(), false);
        o->transform().SetLocalPosition({at.x, at.y, 0});
        o->AddComponent<Rigidbody2D>()->SetBodyType(type);
        o->AddComponent<BoxCollider2D>()->SetSize({0.14f, 0.5f});
        return o;
    }
    // Each step, the servo the athlete uses: speed = -gain * (angle - target).
    void Servo(World& world, float target, int steps, float gain = 10) {
        for (int i = 0; i < steps; ++i) {
            hip->SetMotor({-gain * (hip->JointAngle() - target), 100});
            world.Step();
        }
    }
};

TEST(HingeJoint2D, MotorDrivesTheJointToTheTargetAngle) {
    PhysicsWorldTest world({0, -9.81f});
    Leg leg;
    EXPECT_NEAR(leg.hip->JointAngle(), 0, 1e-4f) << "made in the rest pose";
    leg.hip->SetUseMotor(true);
    for (float target : {60.0f, -45.0f, 135.0f}) {
        leg.Servo(world, target, 120);
        EXPECT_NEAR(leg.hip->JointAngle(), target, 1.0f) << target;
        EXPECT_NEAR(leg.hip->JointSpeed(), 0, 5.0f) << target;
    }
    // Angle is connected body minus own body.
    EXPECT_NEAR(leg.hip->JointAngle(), BodyOf(leg.thigh)->Rotation() - BodyOf(leg.pelvis)->Rotation(), 1e-3f);
}

TEST(HingeJoint2D, LimitsChangedAtRunTimeTakeEffect) {
    PhysicsWorldTest world;
    Leg leg;
    leg.hip->SetUseLimits(true);
    leg.hip->SetLimits({-30, 40});
    leg.hip->SetUseMotor(true);
    leg.hip->SetMotor({180, 5});  // keeps pushing toward the upper limit
    // Box2D lets a limit give by its angular slop of 2 degrees.
    constexpr float Slop = 2.1f;
    world.Step(60);
    EXPECT_NEAR(leg.hip->JointAngle(), 40, Slop);

    leg.hip->SetLimits({-30, 10});
    world.Step(30);
    EXPECT_NEAR(leg.hip->JointAngle(), 10, Slop);

    // Given the wrong way round (as a mirrored pair is), the range is the one between them.
    leg.hip->SetLimits({60, -20});
    EXPECT_EQ(leg.hip->Limits().min, -20);
    EXPECT_EQ(leg.hip->Limits().max, 60);
    world.Step(60);
    EXPECT_NEAR(leg.hip->JointAngle(), 60, Slop);
}

TEST(HingeJoint2D, MirroredFacingMirrorsAnchorsAndTakesMirroredLimits) {
    PhysicsWorldTest world;
    Leg leg;
    leg.hip->SetUseLimits(true);
    leg.hip->SetLimits({-30, 60});
    leg.hip->SetUseMotor(true);
    leg.hip->SetMotor({180, 100});
    world.Step(60);
    EXPECT_NEAR(leg.hip->JointAngle(), 60, 2.0f);

    // Turn to face left the way the athlete does: bodies off, flip, mirror limits, bodies on.
    BodyOf(leg.thigh)->SetSimulated(false);
    for (GameObject* part : {leg.pelvis, leg.thigh}) {
        part->transform().SetLocalPosition(part == leg.pelvis ? Vector3{0, 1, 0} : Vector3{0.1f, 0.7f, 0});
        part->transform().SetLocalRotation(0);
    }
    leg.root->transform().SetLocalScale({-1, 1, 1});
    const JointAngleLimits2D limits = leg.hip->Limits();
    leg.hip->SetLimits({-limits.min, -limits.max});
    BodyOf(leg.thigh)->SetSimulated(true);

    EXPECT_NEAR(BodyOf(leg.thigh)->Position().x, -0.1f, 1e-5f) << "the rest layout is mirrored";
    EXPECT_NEAR(leg.hip->JointAngle(), 0, 0.1f);
    leg.hip->SetMotor({-180, 100});
    world.Step(60);
    EXPECT_NEAR(leg.hip->JointAngle(), -60, 2.0f) << "the mirror image of the right-facing stop";
    // The hip holds the thigh at the mirrored anchor.
    const Vector2 anchor{-0.1f, 0.9f};
    EXPECT_TRUE(leg.thigh->GetComponent<BoxCollider2D>()->OverlapPoint(anchor));

    leg.hip->SetMotor({180, 100});
    world.Step(60);
    EXPECT_NEAR(leg.hip->JointAngle(), 30, 2.0f);
}

TEST(HingeJoint2D, ChainTurnedWhileSwitchedOffStartsAtRestMirrored) {
    PhysicsWorldTest world;
    Leg leg(false);
    GameObject* calf = leg.Part("Calf", {0.1f, 0.2f}, RigidbodyType2D::Dynamic);
    auto* knee = calf->AddComponent<HingeJoint2D>();
    knee->SetConnectedBody(BodyOf(leg.thigh));
    knee->SetAnchor({0, 0.25f});
    for (GameObject* part : {leg.pelvis, leg.thigh, calf}) BodyOf(part)->SetSimulated(false);
    leg.root->transform().SetLocalScale({-1, 1, 1});
    for (GameObject* part : {leg.pelvis, leg.thigh, calf}) BodyOf(part)->SetSimulated(true);

    EXPECT_NEAR(BodyOf(calf)->Position().x, -0.1f, 1e-5f);
    world.Step(30);
    for (HingeJoint2D* hinge : {leg.hip, knee}) EXPECT_NEAR(hinge->JointAngle(), 0, 0.01f);
    for (GameObject* part : {leg.pelvis, leg.thigh, calf}) {
        EXPECT_LT(BodyOf(part)->Velocity().Magnitude(), 1e-3f) << part->Name() << " was pulled by a stale anchor";
        EXPECT_NEAR(BodyOf(part)->Rotation(), 0, 0.01f) << part->Name();
    }
}

// A joint starts each step from the push it gave in the last one; one whose body was
// switched off must not start with the push of what it did before (here a fast swing).
TEST(HingeJoint2D, BodySwitchedBackOnMovesLikeOneJustMade) {
    PhysicsWorldTest world({0, -9.81f});
    Leg swung;
    swung.hip->SetUseMotor(true);
    swung.hip->SetMotor({900, 100});
    world.Step(45);
    Rigidbody2D* thigh = BodyOf(swung.thigh);
    thigh->SetSimulated(false);
    thigh->SetVelocity({});
    thigh->SetAngularVelocity(0);
    swung.thigh->transform().SetLocalPosition({0.1f, 0.7f, 0});
    swung.thigh->transform().SetLocalRotation(0);
    thigh->SetSimulated(true);

    Leg fresh;
    fresh.root->transform().SetPosition({5, 0, 0});
    fresh.hip->SetUseMotor(true);
    for (Leg* leg : {&swung, &fresh}) leg->hip->SetMotor({0, 100});
    world.Step();
    EXPECT_NEAR(thigh->AngularVelocity(), BodyOf(fresh.thigh)->AngularVelocity(), 1e-4f);
    EXPECT_NEAR(thigh->Velocity().x, BodyOf(fresh.thigh)->Velocity().x, 1e-6f);
    EXPECT_NEAR(thigh->Velocity().y, BodyOf(fresh.thigh)->Velocity().y, 1e-6f);
}

TEST(HingeJoint2D, WaitsForItsBodiesAndComesBackWhenEnabled) {
    PhysicsWorldTest world;
    GameObject* a = MakeBox("A", {0, 0}, {0.5f, 0.5f}, {RigidbodyType2D::Dynamic});
    GameObject* b = GameObject::Create("B");
    b->SetActive(false);
    b->transform().SetLocalPosition({1, 0, 0});
    b->AddComponent<Rigidbody2D>();
    auto* hinge = a->AddComponent<HingeJoint2D>();
    hinge->SetConnectedBody(b->GetComponent<Rigidbody2D>());
    EXPECT_FALSE(hinge->IsCreated());
    b->SetActive(true);
    EXPECT_TRUE(hinge->IsCreated());

    hinge->SetEnabled(false);
    EXPECT_FALSE(hinge->IsCreated());
    hinge->SetEnabled(true);
    EXPECT_TRUE(hinge->IsCreated());

    b->SetActive(false);  // its body goes, and the joint with it
    EXPECT_FALSE(hinge->IsCreated());
    b->SetActive(true);
    EXPECT_TRUE(hinge->IsCreated());

    // Once the connected body is destroyed the joint does not pin A to the world instead.
    GameObject::Destroy(b);
    world.Step(2);
    EXPECT_FALSE(hinge->IsCreated());
    EXPECT_EQ(hinge->ConnectedBody(), nullptr);
}

}  // namespace
}  // namespace engine::test
