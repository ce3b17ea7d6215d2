/*
 * Loads the first course and checks how the game controller moves the follow camera: its start,
 * zoom depth, lag, landing shake and the look-ahead ratio that leads the athlete. Keys and the
 * stick go through virtual devices and take effect when the world steps, while buttons, landings
 * and hand-overs are called directly on the dialogs and the controller. The last test leaves the
 * camera and feeds stick positions through to the player's walk and run flags.
 */
#include "play/GameController.h"

#include "level/GameObjective.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "player/Player.h"
#include "ui/UIDialog.h"
#include "support/VirtualInput.h"
#include "support/World.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using engine::Key;
using engine::test::VirtualInput;

// The first course, settled, seen through the follow camera.
class GameControllerCamera : public testing::Test {
protected:
    // The keyboard is a reference member, so it has to be bound here. The world is declared before
    // it and is therefore already loaded when the device is added.
    GameControllerCamera() : keyboard(VirtualInput::AddKeyboard()) {
        world.Step(30);
        ChooseFreestyle();
        controller = world.Find<GameController>("GameController");
        player = world.Find<Player>("Player");
        follow = &engine::GameObject::Find("FollowCamera")->transform();
    }
    ~GameControllerCamera() override { engine::Time::SetTimeScale(1); }

    // Each tap takes two frames. Without the step after the release, the next press would follow
    // with no frame in which the key is up.
    void TapTimes(Key key, int times) {
        for (int i = 0; i < times; ++i) {
            VirtualInput::Press(keyboard, key);
            world.Step();
            VirtualInput::Release(keyboard, key);
            world.Step();
        }
    }

    // The first course's get-ready dialog offers freestyle at the bottom: play pays every trick.
    void ChooseFreestyle() {
        engine::GameObject::Find("Canvas/GetReadyDialog")->GetComponent<UIDialog>()->BottomButtonPressed();
        world.Step();
    }

    engine::test::World world{"level1"};
    engine::Keyboard& keyboard;
    GameController* controller = nullptr;
    Player* player = nullptr;
    engine::Transform* follow = nullptr;
};

TEST_F(GameControllerCamera, StartsAboveTheAthleteAtTheSceneDepth) {
    EXPECT_FLOAT_EQ(controller->CameraZPosition(), -20);
    EXPECT_NEAR(follow->Position().x, player->X(), 0.5f);
    EXPECT_NEAR(follow->Position().y, player->Y() + 2, 0.5f);
}

TEST_F(GameControllerCamera, ZoomKeysStepTheDepthAndStopAtTheLandscapeLimits) {
    // Each tap moves the depth by 1, so three go from -20 to -17. Twenty more would reach 3 but
    // stop at -8, and forty back would reach -48 but stop at -32.
    TapTimes(Key::Equals, 3);
    EXPECT_FLOAT_EQ(controller->CameraZPosition(), -17);
    TapTimes(Key::Equals, 20);
    EXPECT_FLOAT_EQ(controller->CameraZPosition(), -8);
    TapTimes(Key::Minus, 40);
    EXPECT_FLOAT_EQ(controller->CameraZPosition(), -32);
    // The depth above is the controller's setting. The camera itself needs time to travel there,
    // hence the many frames and the wide tolerance.
    world.Step(200);
    EXPECT_NEAR(follow->Position().z, -32, 1);
}

TEST_F(GameControllerCamera, WithTimeStoppedATeleportedAthleteIsStillReachedUpToTheLag) {
    engine::Time::SetTimeScale(0);
    player->ResetAtPosition(70, 0);
    world.Step();
    // The target leads the athlete by at most the look-ahead at depth -20 (1.5).
    for (int frame = 0; frame < 10; ++frame) {
        // Holds from the first frame after the teleport, so the camera cannot be left to ease
        // across the distance. The last term is slack for float rounding.
        EXPECT_NEAR(follow->Position().x, player->X(), 1.5f + GameController::CameraLag + 1e-3f);
        world.Step();
    }
}

TEST_F(GameControllerCamera, ALongFrameMovesTheCameraOnlyTheCappedShare) {
    const engine::Vector3 before = follow->Position();
    // Lower the camera by 0.4 (within the lag), then take one 0.2 s step.
    follow->SetPosition({before.x, before.y - 0.4f, before.z});
    // Called directly, so only this one update acts on the lowered camera. The cap allows 0.05 of
    // the 0.4 gap, which is 0.02, whereas closing the whole gap would miss the expected height by
    // 0.38.
    controller->UpdateCamera(0.2f);
    EXPECT_NEAR(follow->Position().y, before.y - 0.4f + 0.05f * 0.4f, 0.02f);
}

TEST_F(GameControllerCamera, HardLandingsShakeTheCameraDownFirstAndEndAtRest) {
    const float restY = follow->Position().y;
    controller->OnHardLanding(5);  // clamped to 1
    world.Step(5);
    EXPECT_LT(follow->Position().y, restY - 0.5f);
    world.Step(1);
    // Comes six frames into the first shake, before its 30 are over, so the two overlap.
    controller->OnHardLanding(0.5f);  // restarts from where the first reached
    world.Step(300);  // the shake is over after 30 frames; the camera eases back
    EXPECT_NEAR(follow->Position().y, restY, 0.05f);
}

// One pad, one athlete: the stick's zones start and stop walking and running.
// A teleport is not a walk: the look-ahead keeps the ratio it had (a restart's 0, a
// hand-over's facing) instead of counting the jump.
TEST_F(GameControllerCamera, ATeleportAddsNothingToTheLookAhead) {
    VirtualInput::Press(keyboard, Key::D);
    world.Step(60);
    VirtualInput::Release(keyboard, Key::D);
    world.Step(20);
    ASSERT_EQ(controller->CameraOffsetXRatio(), -1) << "walking right leads the camera right";

    // The start lies to the left, so counting this jump as a walk would pull the ratio away from
    // -1.
    controller->OnLocationButtonPressed();  // respawn at the start, behind the athlete
    world.Step(5);
    EXPECT_EQ(controller->CameraOffsetXRatio(), -1);

    // Walks away from the start again, so that the restart also moves the athlete. Unlike the
    // respawn above, a restart puts the ratio back to 0.
    VirtualInput::Press(keyboard, Key::D);
    world.Step(60);
    VirtualInput::Release(keyboard, Key::D);
    controller->OnRestartButtonPressed();
    world.Step(5);
    EXPECT_EQ(controller->CameraOffsetXRatio(), 0);
}

TEST(GameControllerBeginnerCamera, AHandOverLeavesTheRatioAtTheNextObjectivesFacing) {
    engine::test::World world("level1");
    world.Step();
    auto* controller = world.Find<GameController>("GameController");
    auto* athlete = world.Find<Player>("Player");
    engine::GameObject::Find("Canvas/GetReadyDialog")->GetComponent<UIDialog>()->MiddleButtonPressed();
    // The difficulty dialog belongs to the play choice made on the line above, so the order of the
    // two presses matters.
    engine::GameObject::Find("Canvas/DifficultyDialog")->GetComponent<UIDialog>()->MiddleButtonPressed();  // beginner
    world.Step(30);
    auto* next = engine::GameObject::Find("Objective_e2")->GetComponent<GameObjective>();
    auto* first = engine::GameObject::Find("Objective_e1")->GetComponent<GameObjective>();
    ASSERT_TRUE(next && next->NormalNode());
    // The objective is marked completed by hand before the controller is told, which stands in for
    // playing the trick. The 75 frames that follow give the hand-over time to finish.
    first->SetCompleted(true);
    controller->OnPlayerCompletedObjective(athlete, first);
    world.Step(75);
    EXPECT_EQ(controller->CameraOffsetXRatio(), next->NormalNode()->LocalScale().x);
}

TEST(GameControllerStick, ZoneChangesStartWalkRunAndStop) {
    engine::test::World world("level1");
    auto& pad = VirtualInput::AddGamepad();
    world.Step(30);
    engine::GameObject::Find("Canvas/GetReadyDialog")->GetComponent<UIDialog>()->BottomButtonPressed();
    auto* player = world.Find<Player>("Player");
    struct Step { float x; bool right, run; };
    // The order matters, since each position starts from the zone the last one left. 0.5 to 0.8
    // starts the run and back to 0.5 ends it, 0.5 to 0.6 stays in the walking zone and must change
    // nothing, and 0.1 is too small to walk.
    for (Step s : {Step{0.5f, true, false}, Step{0.8f, true, true}, Step{0.5f, true, false},
                   Step{0.6f, true, false}, Step{0.1f, false, false}}) {
        SCOPED_TRACE(s.x);
        VirtualInput::Move(pad.LeftStick(), {s.x, 0});
        world.Step(3);
        EXPECT_EQ(player->ControllerRight(), s.right);
        EXPECT_EQ(player->ToggleRun(), s.run);
    }
    VirtualInput::Move(pad.LeftStick(), {0, 0});
    world.Step();
    EXPECT_FALSE(player->ControllerLeft());
    EXPECT_FALSE(player->ControllerRight());
    // Negative y is down, and the vertical axis is read with x at rest.
    VirtualInput::Move(pad.LeftStick(), {0, -0.6f});
    world.Step();
    EXPECT_TRUE(player->ControllerDown());
}

}  // namespace
}  // namespace game
