/*
 * Checks the contact events that colliders and bodies receive: what they carry, when they arrive,
 * how often and on which objects. Most tests build a Drop, which puts a ContactRecorder on both
 * the ground and the falling object, then step the world and read the recorded entries. The last
 * test uses a handler of its own that disables and destroys objects while events are being
 * delivered.
 */
#include "PhysicsTestKit.h"

#include "platform/physics/CapsuleCollider2D.h"
#include "platform/physics/PolygonCollider2D.h"

#include <gtest/gtest.h>

namespace engine::test {
namespace {

// A 5 m/s drop onto the ground, without gravity so the speed is exact.
struct Drop {
    GameObject* ground;
    GameObject* faller;
    ContactRecorder* groundLog;
    ContactRecorder* fallerLog;

    // The falling object must already have its body and shape; only the recorder and the velocity
    // are added here. The ground is 1 high and centred at -0.5, so its top lies at y = 0.
    explicit Drop(GameObject* fallingObject) : faller(fallingObject) {
        ground = MakeBox("Ground", {0, -0.5f}, {20, 1});
        groundLog = ground->AddComponent<ContactRecorder>();
        fallerLog = faller->AddComponent<ContactRecorder>();
        BodyOf(faller)->SetVelocity({1, -5});
    }
};

TEST(ContactEvents, BeginCarriesThePreImpactVelocityPointsAndNormals) {
    PhysicsWorldTest world;
    // The ball's lowest point starts at 0.3 - 0.2 = 0.1 above the ground, which 5 m/s covers in
    // 0.02 s.
    Drop drop(MakeBall("Ball", {0, 0.3f}, 0.2f, {RigidbodyType2D::Dynamic}));
    world.Step(5);
    // A fatal check, because the result of Last is dereferenced below.
    ASSERT_EQ(drop.fallerLog->Count(true, false), 1);
    ASSERT_EQ(drop.groundLog->Count(true, false), 1);
    EXPECT_LT(BodyOf(drop.faller)->Velocity().Magnitude(), 2) << "the impact is resolved by now";

    const Collision2D& onBall = drop.fallerLog->Last(true, false)->collision;
    EXPECT_EQ(onBall.collider, drop.ground->GetComponent<Collider2D>());
    EXPECT_EQ(onBall.otherCollider, drop.faller->GetComponent<Collider2D>());
    // The ground was made without a body, so the other side is known by its collider and object
    // alone.
    EXPECT_EQ(onBall.rigidbody, nullptr);
    EXPECT_EQ(onBall.otherRigidbody, BodyOf(drop.faller));
    EXPECT_EQ(onBall.gameObject(), drop.ground);
    // The ground stands still and the ball moves at (1, -5), so the ball sees (0, 0) - (1, -5) =
    // (-1, 5). The ground sees the opposite, with y = -5 and the normal turned round.
    EXPECT_NEAR(onBall.relativeVelocity.x, -1, 1e-4f) << "the other's velocity minus own";
    EXPECT_NEAR(onBall.relativeVelocity.y, 5, 1e-4f);
    ASSERT_EQ(onBall.ContactCount(), 1);
    EXPECT_NEAR(onBall.GetContact(0).normal.y, 1, 1e-4f) << "from the ground toward the ball";
    EXPECT_NEAR(onBall.GetContact(0).point.y, 0, 0.05f) << "within the overlap of one step";

    const Collision2D& onGround = drop.groundLog->Last(true, false)->collision;
    EXPECT_NEAR(onGround.relativeVelocity.y, -5, 1e-4f);
    EXPECT_NEAR(onGround.GetContact(0).normal.y, -1, 1e-4f);
}

TEST(ContactEvents, AreDispatchedAfterTheStep) {
    PhysicsWorldTest world;
    Drop drop(MakeBall("Ball", {0, 0.3f}, 0.2f, {RigidbodyType2D::Dynamic}));
    world.Step(5);
    for (const auto* log : {drop.fallerLog, drop.groundLog}) {
        // Without this check an empty log would pass, as the loop below would have nothing to
        // test.
        ASSERT_FALSE(log->entries.empty());
        for (const auto& e : log->entries) EXPECT_FALSE(e.duringStep);
    }
}

TEST(ContactEvents, CompoundCollidersBeginAndEndOnce) {
    struct Case {
        const char* name;
        void (*shape)(GameObject*);
    };
    // Both shapes can meet the ground with more than one part at a time, which is where an event
    // per part instead of per collider would show.
    const Case cases[] = {
        {"lying capsule", [](GameObject* o) {
             auto* c = o->AddComponent<CapsuleCollider2D>();
             c->SetDirection(CapsuleDirection2D::Horizontal);
             c->SetSize({1.2f, 0.3f});
         }},
        {"concave polygon", [](GameObject* o) {
             // A U whose two feet and bottom all reach the ground together.
             o->AddComponent<PolygonCollider2D>()->SetPoints(
                 {{-0.6f, -0.15f}, {0.6f, -0.15f}, {0.6f, 0.5f}, {0.3f, 0.5f}, {0.3f, 0.1f}, {-0.3f, 0.1f}, {-0.3f, 0.5f}, {-0.6f, 0.5f}});
         }},
    };
    for (const Case& c : cases) {
        PhysicsWorldTest world({0, -9.81f});
        GameObject* o = MakeObject("Faller", {0, 0.3f}, {RigidbodyType2D::Dynamic});
        c.shape(o);
        if (auto* polygon = o->GetComponent<PolygonCollider2D>()) {
            // With a single piece, the polygon case would no longer test a compound collider.
            EXPECT_GE(polygon->PieceCount(), 2);
        }
        Drop drop(o);
        world.Step(60);
        EXPECT_EQ(drop.fallerLog->Count(true, false), 1) << c.name;
        EXPECT_EQ(drop.groundLog->Count(true, false), 1) << c.name;
        EXPECT_TRUE(o->GetComponent<Collider2D>()->IsTouching(drop.ground->GetComponent<Collider2D>())) << c.name;

        // Lifts the object clear in one go, so all its parts leave together and one end event is
        // due on each side.
        BodyOf(o)->SetPosition({0, 5});
        world.Step();
        EXPECT_EQ(drop.fallerLog->Count(false, false), 1) << c.name;
        EXPECT_EQ(drop.groundLog->Count(false, false), 1) << c.name;
    }
}

TEST(ContactEvents, ReachTheBodysObjectWhenTheColliderIsOnAChild) {
    PhysicsWorldTest world;
    GameObject* athlete = MakeObject("Athlete", {0, 0.3f}, {RigidbodyType2D::Dynamic});
    GameObject* foot = GameObject::Create("Foot");
    foot->transform().SetParent(&athlete->transform(), false);
    // The athlete has the body but no collider of its own, so its recorder can only hear of this
    // contact through the child.
    foot->AddComponent<CircleCollider2D>()->SetRadius(0.2f);
    auto* onFoot = foot->AddComponent<ContactRecorder>();
    Drop drop(athlete);
    world.Step(5);
    EXPECT_EQ(onFoot->Count(true, false), 1);
    ASSERT_EQ(drop.fallerLog->Count(true, false), 1);
    // The body's object is told which collider was hit, which is the foot's and not one of its
    // own.
    EXPECT_EQ(drop.fallerLog->Last(true, false)->collision.otherCollider, foot->GetComponent<Collider2D>());
    EXPECT_EQ(drop.groundLog->Count(true, false), 1) << "the ground has one object";
}

TEST(ContactEvents, TouchingTestsByColliderAndLayer) {
    PhysicsWorldTest world({0, -9.81f});
    Drop drop(MakeBall("Ball", {0, 0.3f}, 0.2f, {RigidbodyType2D::Dynamic, "Player"}));
    // The layer changes after the collider was made, and the mask tests below must see the new
    // one.
    drop.ground->SetLayer(Layers::NameToLayer("Ground"));
    world.Step(30);
    auto* ball = drop.faller->GetComponent<Collider2D>();
    auto* ground = drop.ground->GetComponent<Collider2D>();
    EXPECT_TRUE(ball->IsTouching(ground));
    EXPECT_TRUE(ground->IsTouching(ball));
    EXPECT_TRUE(ball->IsTouchingLayers(Layers::Mask({"Ground"})));
    EXPECT_FALSE(ball->IsTouchingLayers(Layers::Mask({"Water", "Obstacle"})));
    // Without a mask, touching the ball on layer Player is enough.
    EXPECT_TRUE(ground->IsTouchingLayers());
    EXPECT_TRUE(BodyOf(drop.faller)->IsTouching(ground));
    EXPECT_TRUE(BodyOf(drop.faller)->IsTouchingLayers(Layers::Mask({"Ground"})));
}

TEST(ContactEvents, HandlersMayChangeTheWorldWhileEventsAreDelivered) {
    // The first contact switches the ground's collider off; every contact destroys its ball.
    class Breaker final : public Component {
    public:
        // The ground receives this event, so otherCollider is the ground's own collider and
        // gameObject() is the ball. After the first call the ground is already disabled, while the
        // other two contacts are still waiting to be delivered.
        void OnCollisionEnter2D(const Collision2D& c) override {
            c.otherCollider->SetEnabled(false);
            GameObject::Destroy(c.gameObject());
            ++begins;
        }
        void OnCollisionExit2D(const Collision2D&) override { ++ends; }
        int begins = 0, ends = 0;
    };
    PhysicsWorldTest world;
    GameObject* ground = MakeBox("Ground", {0, -0.5f}, {20, 1});
    auto* breaker = ground->AddComponent<Breaker>();
    for (int i = 0; i < 3; ++i) {
        // The balls are 1 apart with a radius of 0.2, so they don't touch each other. Equal height
        // and speed make them land in the same step.
        GameObject* ball = MakeBall("Ball", {static_cast<float>(i), 0.25f}, 0.2f, {RigidbodyType2D::Dynamic});
        BodyOf(ball)->SetVelocity({0, -5});
    }
    world.Step(10);
    EXPECT_EQ(breaker->begins, 3) << "the contacts of one step are all delivered";
    // The end events have to come even though the ground's collider is off and the balls are
    // destroyed.
    EXPECT_EQ(breaker->ends, 3) << "and each is ended";
    EXPECT_EQ(GameObject::Find("Ball"), nullptr);
}

}  // namespace
}  // namespace engine::test
