/*
 * Runs the ball launcher in a stepped physics world and measures when and how its balls leave.
 * Shots are found by watching a ball's speed and position frame by frame, and the counts are
 * compared with a two second interval at 60 frames per second. The first test uses the real prefab
 * with gravity, the second a written prefab without gravity and with two masses, and the last one
 * a launcher with no balls. Each count starts where the previous stepping stopped, so the order of
 * the stepping calls is part of the expected numbers.
 */
#include "level/BallLauncher.h"

#include "platform/core/Resources.h"
#include "platform/core/Time.h"
#include "platform/physics/Rigidbody2D.h"
#include "support/TempAssets.h"
#include "support/World.h"

#include <gtest/gtest.h>

using engine::GameObject;

namespace {

constexpr engine::Vector2 LauncherAt{3, 4};

// Steps frame by frame until the ball has just left the launcher at `from` (close to it and
// moving right); the number of frames that took, -1 when it did not within `limit`.
int FramesUntilShot(engine::test::World& world, engine::Rigidbody2D& ball, engine::Vector2 from, int limit = 200) {
    // Counting starts at 1 with the first step made here, so the result is relative to the call
    // and not to the start of the world.
    for (int frame = 1; frame <= limit; ++frame) {
        world.Step();
        // The speed test rules out a ball still waiting at the launcher, and the distance test one
        // in flight from an earlier shot. A shot at (10, 5) covers about 0.19 in a sixtieth of a
        // second, so it is within 0.3 after its first step and beyond it after the second.
        if (ball.Velocity().x > 1 && engine::Vector2::Distance(ball.Position(), from) < 0.3f) return frame;
    }
    return -1;
}

TEST(BallLauncher, ShootsItsOneBallEveryTwoSecondsFromTheLauncher) {
    engine::test::World world;
    GameObject* launcher = engine::Instantiate(engine::Resources::Load<engine::Prefab>("Level/BallLauncher"),
                                               engine::Vector3{LauncherAt.x, LauncherAt.y, 0}, 0);
    auto* ball = launcher->transform().Find("Ball")->gameObject().GetComponent<engine::Rigidbody2D>();

    EXPECT_NEAR(FramesUntilShot(world, *ball, LauncherAt), 121, 1) << "two seconds after the start";
    for (int shot = 0; shot < 3; ++shot) {
        if (shot > 0) {
            // The previous round already stepped one second after its shot, which is the 60 added
            // here; about 61 more frames complete the interval.
            EXPECT_NEAR(FramesUntilShot(world, *ball, LauncherAt) + 60, 121, 1) << "shot " << shot;
        }
        const float step = engine::Time::FixedDeltaTime();
        EXPECT_NEAR(ball->Velocity().x, 10, 0.01f) << "shot " << shot;
        // The ball is seen one physics step after the shot, so gravity has acted once: with a step
        // of 1/60 the expected value is 5 - 0.16 = 4.84. The position check below uses this
        // reduced velocity as well.
        EXPECT_NEAR(ball->Velocity().y, 5 - 9.81f * step, 0.01f) << "shot " << shot;
        EXPECT_LT(engine::Vector2::Distance(ball->Position(), LauncherAt + ball->Velocity() * step), 0.01f)
            << "shot " << shot << " leaves from the launcher";
        EXPECT_NEAR(ball->Rotation(), 0, 1e-3f);
        // The ball must be well away before the next round, or the search for the next shot could
        // take the old flight for a new one.
        world.StepSeconds(1);
        ASSERT_GT(engine::Vector2::Distance(ball->Position(), LauncherAt), 4) << "it flew away before the next shot";
    }
}

TEST(BallLauncher, ShootsInTurnWithTheFirstBallsImpulseWhateverItsOrientation) {
    engine::test::TempAssets assets;
    // Gravity is off, so the launch velocities stay as they were given and can be compared
    // closely. The balls begin 10 and 20 units from the launcher, so finding one near the origin
    // shows that the launcher brought it there.
    assets.Write("resources/Launcher.json", R"({"name": "Launcher", "rotation": 180,
        "components": [{"type": "BallLauncher", "_balls": [{"ref": "Light"}, {"ref": "Heavy"}]}],
        "children": [
          {"name": "Light", "position": [0, 10], "components": [{"type": "Rigidbody2D", "mass": 1, "gravityScale": 0},
                                                              {"type": "CircleCollider2D", "radius": 0.1}]},
          {"name": "Heavy", "position": [0, 20], "components": [{"type": "Rigidbody2D", "mass": 2, "gravityScale": 0},
                                                              {"type": "CircleCollider2D", "radius": 0.1}]}]})");
    engine::test::World world;
    GameObject* launcher = engine::Instantiate(engine::Resources::Load<engine::Prefab>("Launcher"));
    auto* light = launcher->transform().Find("Light")->gameObject().GetComponent<engine::Rigidbody2D>();
    auto* heavy = launcher->transform().Find("Heavy")->gameObject().GetComponent<engine::Rigidbody2D>();

    EXPECT_NEAR(FramesUntilShot(world, *light, {0, 0}), 121, 1);
    EXPECT_NEAR(light->Velocity().x, 10, 1e-3f) << "to the right although the launcher is turned round";
    EXPECT_NEAR(light->Velocity().y, 5, 1e-3f);
    // Only one ball goes per shot; the second has to be still at rest when the first leaves.
    EXPECT_EQ(heavy->Velocity(), (engine::Vector2{0, 0}));

    EXPECT_NEAR(FramesUntilShot(world, *heavy, {0, 0}), 121, 1);
    // An impulse that gives mass 1 a velocity of (10, 5) gives mass 2 only (5, 2.5).
    EXPECT_NEAR(heavy->Velocity().x, 5, 1e-3f) << "the first ball's impulse on twice the mass";
    EXPECT_NEAR(heavy->Velocity().y, 2.5f, 1e-3f);
    EXPECT_NEAR(heavy->Position().y, heavy->Velocity().y * engine::Time::FixedDeltaTime(), 1e-3f);
    // The light ball has been flying for about four seconds by now, some 40 units to the right, so
    // it must be fetched back to be found here.
    EXPECT_NEAR(FramesUntilShot(world, *light, {0, 0}), 121, 1) << "then the first ball again";
}

TEST(BallLauncher, WithoutBallsItIdles) {
    engine::test::TempAssets assets;
    assets.Write("resources/Empty.json", R"({"name": "Empty", "components": [{"type": "BallLauncher"}]})");
    engine::test::World world;
    ASSERT_NE(engine::Instantiate(engine::Resources::Load<engine::Prefab>("Empty")), nullptr);
    // Five seconds span two shot intervals, and the test passes by getting through them without a
    // ball to shoot.
    world.StepSeconds(5);
}

}  // namespace
