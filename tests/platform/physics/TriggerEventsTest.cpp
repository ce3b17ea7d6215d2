/*
 * Checks that trigger enters and exits stay paired when bodies or colliders are switched off,
 * swapped, rebuilt or destroyed. A recorder on a static water area counts what is inside; each
 * test changes something, steps the world and compares the count. The step matters, because the
 * changes are reported by it and not by the setter calls.
 */
#include "PhysicsTestKit.h"

#include <gtest/gtest.h>

namespace engine::test {
namespace {

struct Pool {
    GameObject* water;
    ContactRecorder* log;
    Pool() {
        // Covers x from -5 to 5 and y from -2 to 2, so every ball in these tests starts well
        // inside and a missing exit can't be blamed on its motion.
        water = MakeBox("Water", {0, 0}, {10, 4}, {std::nullopt, "Water", true});
        log = water->AddComponent<ContactRecorder>();
    }
};

TEST(TriggerEvents, EnterAndExitStayBalancedWhenABodySwitchesOffAndOn) {
    PhysicsWorldTest world;
    Pool pool;
    GameObject* swimmer = MakeBall("Swimmer", {0, 0}, 0.3f, {RigidbodyType2D::Dynamic, "Player"});
    // Both sides of the pair are recorded, since each object must get its own enter and exit.
    auto* mine = swimmer->AddComponent<ContactRecorder>();
    auto* body = BodyOf(swimmer);
    world.Step();
    EXPECT_EQ(pool.log->inside, 1);
    EXPECT_EQ(mine->inside, 1);

    body->SetSimulated(false);
    EXPECT_EQ(pool.log->inside, 1) << "the exit comes after the next step";
    world.Step();
    EXPECT_EQ(pool.log->inside, 0);
    EXPECT_EQ(mine->inside, 0);

    body->SetSimulated(true);
    world.Step();
    EXPECT_EQ(pool.log->inside, 1);

    // Off and on before the step: it never left.
    const size_t before = pool.log->entries.size();
    body->SetSimulated(false);
    body->SetSimulated(true);
    world.Step(3);
    // Comparing the number of entries also catches an exit and enter pair that would leave
    // `inside` at 1.
    EXPECT_EQ(pool.log->entries.size(), before);
    EXPECT_EQ(pool.log->inside, 1);
    EXPECT_EQ(mine->inside, 1);
    // Two enters and one exit so far: the last enter is still open.
    EXPECT_EQ(pool.log->Count(true, true), pool.log->Count(false, true) + 1);
}

TEST(TriggerEvents, HandingOverToAnotherBodyNeverLeavesTheArea) {
    // The athlete's animated body hands over to the ragdoll inside the water.
    PhysicsWorldTest world;
    Pool pool;
    GameObject* athlete = MakeBall("Athlete", {0, 0}, 0.3f, {RigidbodyType2D::Dynamic, "Player"});
    GameObject* ragdoll = MakeBall("Pelvis", {0, 0.2f}, 0.1f, {RigidbodyType2D::Dynamic, "Player"});
    // Switched off before the first step, so the ragdoll has no enter yet and only the athlete is
    // counted.
    BodyOf(ragdoll)->SetSimulated(false);
    world.Step();
    ASSERT_EQ(pool.log->inside, 1);

    BodyOf(athlete)->SetSimulated(false);
    BodyOf(ragdoll)->SetSimulated(true);
    world.Step();
    EXPECT_EQ(pool.log->inside, 1);
    // The count runs 1, 2, 1. With the exit first it would run 1, 0, 1, and game code watching for
    // an empty area would react in the middle of the hand-over.
    EXPECT_EQ(pool.log->lowestInside, 1) << "the ragdoll's enter comes before the animated body's exit";
    ASSERT_GE(pool.log->entries.size(), 3u);
    // Entry 0 is the athlete's enter, entry 1 the ragdoll's and entry 2 the athlete's exit.
    EXPECT_EQ(pool.log->entries[1].other, ragdoll->GetComponent<Collider2D>());
    EXPECT_TRUE(pool.log->entries[1].begin);
}

TEST(TriggerEvents, DisabledOrDestroyedCollidersExit) {
    PhysicsWorldTest world;
    Pool pool;
    GameObject* a = MakeBall("A", {-1, 0}, 0.3f, {RigidbodyType2D::Dynamic});
    GameObject* b = MakeBall("B", {1, 0}, 0.3f, {RigidbodyType2D::Dynamic});
    world.Step();
    ASSERT_EQ(pool.log->inside, 2);

    a->GetComponent<Collider2D>()->SetEnabled(false);
    world.Step();
    EXPECT_EQ(pool.log->inside, 1);

    GameObject::Destroy(b);
    world.Step();  // destroyed at the end of this frame; its exit goes out then
    EXPECT_EQ(pool.log->inside, 0);
    ASSERT_NE(pool.log->Last(false, true), nullptr);

    a->GetComponent<Collider2D>()->SetEnabled(true);
    world.Step();
    // Only A comes back; B is gone for good.
    EXPECT_EQ(pool.log->inside, 1);
}

TEST(TriggerEvents, ChangesOfTriggerOrShapeDoNotRepeatTheEnter) {
    PhysicsWorldTest world;
    Pool pool;
    GameObject* ball = MakeBall("Ball", {0, 0}, 0.3f, {RigidbodyType2D::Dynamic});
    world.Step();
    ball->GetComponent<CircleCollider2D>()->SetRadius(0.4f);  // rebuilt
    world.Step(2);
    // The single entry is the first enter: replacing the shape under a lasting overlap must be
    // silent.
    EXPECT_EQ(pool.log->entries.size(), 1u);

    // A solid water box makes the pair a solid contact: the trigger exits, the contact begins.
    pool.water->GetComponent<Collider2D>()->SetIsTrigger(false);
    world.Step();
    EXPECT_EQ(pool.log->inside, 0);
    EXPECT_EQ(pool.log->Count(false, true), 1);
    // The water has no body, but the ball is dynamic, so the pair can form a solid contact.
    EXPECT_EQ(pool.log->Count(true, false), 1);
}

}  // namespace
}  // namespace engine::test
