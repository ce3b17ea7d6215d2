/*
 * Checks which layers may collide, first on a bare CollisionMatrix, then in a running world and
 * through scene settings. The world test lets a crate rest on a block, ignores their layer pair
 * and allows it again, following the contact events and the crate's height. The settings test
 * feeds JSON straight to SceneLoading and reads the result back through Physics2D.
 */
#include "PhysicsTestKit.h"
#include "support/TempAssets.h"

#include "platform/physics/CollisionMatrix.h"

#include <gtest/gtest.h>

namespace engine::test {
namespace {

TEST(CollisionMatrix, PairsAreSymmetricAndOutOfRangeLayersNeverCollide) {
    CollisionMatrix m;
    EXPECT_TRUE(m.Collides(7, 9));
    m.Ignore(7, 9, true);
    EXPECT_FALSE(m.Collides(9, 7));
    EXPECT_TRUE(m.Collides(7, 8));
    m.Ignore(9, 7, false);
    EXPECT_TRUE(m.Collides(7, 9));
    EXPECT_FALSE(m.Collides(-1, 0));
    EXPECT_FALSE(m.Collides(0, 32));
    // If 40 wrapped round at 32 it would hit layer 8, and the loop below would find that pair
    // ignored.
    m.Ignore(0, 40, true);  // not a layer: nothing changes
    for (int layer = 0; layer < Layers::Count; ++layer) EXPECT_TRUE(m.Collides(0, layer));
}

TEST(CollisionMatrix, IgnoredLayersStopCollidingAtOnceAndCollideAgainWhenAllowed) {
    PhysicsWorldTest world({0, -9.81f});
    const int player = Layers::NameToLayer("Player"), obstacle = Layers::NameToLayer("Obstacle");
    GameObject* block = MakeBox("Block", {0, -0.5f}, {4, 1}, {std::nullopt, "Obstacle"});
    // The block's top is at y = 0 and the crate is 0.5 high, so at 0.25 it starts just resting on
    // it.
    GameObject* crate = MakeBox("Crate", {0, 0.25f}, {0.5f, 0.5f}, {RigidbodyType2D::Dynamic, "Player"});
    auto* log = crate->AddComponent<ContactRecorder>();
    world.Step(30);
    ASSERT_EQ(log->Count(true, false), 1);
    const float restingY = crate->transform().Position().y;

    Physics2D::IgnoreLayerCollision(player, obstacle);
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(obstacle, player));
    world.Step();
    EXPECT_EQ(log->Count(false, false), 1) << "the contact ends at the next step";
    EXPECT_FALSE(crate->GetComponent<Collider2D>()->IsTouching(block->GetComponent<Collider2D>()));
    // Long enough to sink measurably, short enough that the two still overlap. The second begin
    // event below depends on that overlap.
    world.Step(5);
    EXPECT_LT(crate->transform().Position().y, restingY - 0.01f) << "falls into the block";

    Physics2D::IgnoreLayerCollision(player, obstacle, false);
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(obstacle, player));
    world.Step();
    EXPECT_EQ(log->Count(true, false), 2) << "touches again at the next step";
    world.Step(60);
    EXPECT_NEAR(crate->transform().Position().y, restingY, 0.02f) << "pushed back out";
}

TEST(CollisionMatrix, SceneSettingsIgnorePairsAndEachLoadStartsAfresh) {
    TempAssets assets;  // no project settings: every load starts from the engine's defaults
    PhysicsWorldTest world;
    auto* physics = PhysicsWorld::Current();
    // The two gravities differ in sign and size so that mixing them up would show. Each ignored
    // pair names one layer twice, so Player and Player2 must still collide with each other.
    physics->SceneLoading(nlohmann::json::parse(R"({"physics": {
        "gravity": [0, -4.9], "gravity3D": [0, 9.81, 0], "velocityIterations": 12, "positionIterations": 3,
        "ignoreLayerCollisions": [["Player", "Player"], ["Player2", "Player2"]]}})"));
    EXPECT_EQ(Physics2D::Gravity(), (Vector2{0, -4.9f}));
    EXPECT_EQ(Physics2D::Gravity3D(), (Vector3{0, 9.81f, 0}));
    EXPECT_EQ(Physics2D::VelocityIterations(), 12);
    EXPECT_EQ(Physics2D::PositionIterations(), 3);
    const int p1 = Layers::NameToLayer("Player"), p2 = Layers::NameToLayer("Player2");
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(p1, p1));
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(p2, p2));
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(p1, p2));

    // A load without a physics section has to undo everything the previous one set, ignored pairs
    // included.
    physics->SceneLoading(nlohmann::json::object());
    EXPECT_EQ(Physics2D::Gravity(), (Vector2{0, -9.81f}));
    EXPECT_EQ(Physics2D::Gravity3D(), (Vector3{0, -9.81f, 0}));
    EXPECT_EQ(Physics2D::VelocityIterations(), 20);
    EXPECT_EQ(Physics2D::PositionIterations(), 8);
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(p1, p1));
}

}  // namespace
}  // namespace engine::test
