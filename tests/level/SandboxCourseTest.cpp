// The sandbox's terrace, stairs and side elevator met from the keyboard, as a player does.
#include "level/Elevator.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Rigidbody2D.h"
#include "player/Player.h"
#include "support/ScriptedPlayer.h"
#include "support/World.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using engine::Key;
using test::ScriptedPlayer;

// Places in the sandbox (tools/level/courses.py).
constexpr float StairsFoot = -21, TerraceWest = -15, TerraceEast = -8, TerraceTop = 2.5f;
constexpr float PoolWest = 48, PoolEast = 55;

class SandboxCourse : public testing::Test {
protected:
    SandboxCourse() {
        world.Step(30);
        player.Choose("GetReadySandboxDialog", ScriptedPlayer::Button::Bottom);
        world.Step(30);
    }
    Player& athlete() { return player.Athlete(); }
    // Puts the athlete standing at (x, y), as a spawn point the player set there would.
    void StartAt(float x, float y = 0) {
        athlete().SetSpawnPointAt(x, y);
        athlete().ResetPlayer();
        world.Step(30);
    }
    // The height of the stairs' slope at x.
    static float StairsY(float x) { return (x - StairsFoot) / (TerraceWest - StairsFoot) * TerraceTop; }

    engine::test::World world{"level0"};
    ScriptedPlayer player{world};
};

TEST_F(SandboxCourse, TheTerraceIsClimbedFacingLeftAndItsStairsWalkedDownAndUp) {
    ASSERT_TRUE(player.WalkTo(TerraceEast + 0.4f));
    player.Tap(Key::W);
    ASSERT_TRUE(player.StepUntil([&] { return athlete().State() == PlayerState::Stand && athlete().Y() > 2; }, 240))
        << "at " << athlete().X() << ", " << athlete().Y();
    EXPECT_FALSE(athlete().RightFacing()) << "climbs facing the face, to the left";
    EXPECT_NEAR(athlete().Y(), TerraceTop, 0.05f);

    ASSERT_TRUE(player.WalkTo(StairsFoot - 2));
    EXPECT_NEAR(athlete().Y(), 0, 0.05f) << "down the stairs";
    ASSERT_TRUE(player.WalkTo(StairsFoot + 3, false, 600)) << "stuck at " << athlete().X();
    EXPECT_NEAR(athlete().Y(), StairsY(athlete().X()), 0.1f) << "standing on the stairs at " << athlete().X();
    ASSERT_TRUE(player.WalkTo(TerraceWest + 1, false, 600)) << "stuck at " << athlete().X();
    EXPECT_NEAR(athlete().Y(), TerraceTop, 0.05f) << "up the stairs";
}

TEST_F(SandboxCourse, TheSideElevatorFerriesTheAthleteAcrossThePool) {
    auto* ferry = engine::GameObject::Find("SideElevator")->GetComponent<engine::Rigidbody2D>();
    StartAt(PoolWest - 4);
    ASSERT_TRUE(player.WalkTo(PoolWest - 0.5f));
    ASSERT_GT(athlete().Y(), 0.2f) << "on its deck";
    player.Press(Key::W);
    ASSERT_TRUE(player.StepUntil([&] { return ferry->Position().x > PoolWest + 5.9f; }, 180));
    player.Release(Key::W);
    EXPECT_EQ(athlete().State(), PlayerState::Stand);
    EXPECT_GT(athlete().X(), PoolWest + 5) << "carried sideways with it";

    // Walked off onto the far bank, the athlete walks on at its own pace while the ferry goes back.
    ASSERT_TRUE(player.WalkTo(PoolEast + 2, false, 240)) << "at " << athlete().X();
    EXPECT_NEAR(athlete().Y(), 0, 0.05f);
    EXPECT_TRUE(player.StepUntil([&] { return ferry->Position().x < PoolWest + 0.1f; }, 180)) << "sent back once left";
    EXPECT_GT(athlete().X(), PoolEast + 2);
}

}  // namespace
}  // namespace game
