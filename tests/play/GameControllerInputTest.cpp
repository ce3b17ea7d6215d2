/*
 * Plays the first course through a virtual keyboard and checks what reaches the athlete: movement
 * flags, the stages of a backflip, and power-ups. The fixture lets the athlete settle for 30
 * frames and then leaves the get-ready dialog through its freestyle button, so each test begins in
 * live play. Key changes take effect when the world steps, so the tests always step before reading
 * the athlete.
 */
#include "play/GameController.h"

#include "platform/core/GameObject.h"
#include "platform/render/RigCamera.h"
#include "player/Player.h"
#include "ui/UIDialog.h"
#include "support/ScriptedPlayer.h"
#include "support/VirtualInput.h"
#include "support/World.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using engine::Key;
using engine::test::VirtualInput;

// The first course with the athlete settled at its start and a virtual keyboard attached.
class GameControllerKeyboard : public testing::Test {
protected:
    GameControllerKeyboard() : keyboard(scripted.Keyboard()) {
        world.Step(30);
        player = world.Find<Player>("Player");
        ChooseFreestyle();
    }

    void Tap(Key key) { scripted.Tap(key); }
    void TapAt(Key key, std::initializer_list<int> frames, int tail) { scripted.TapAt(key, frames, tail); }

    // The first course's get-ready dialog offers freestyle at the bottom: play pays every trick.
    void ChooseFreestyle() {
        engine::GameObject::Find("Canvas/GetReadyDialog")->GetComponent<UIDialog>()->BottomButtonPressed();
        world.Step();
    }

    // Declaration order matters: the scripted player is built on the world, and the keyboard
    // reference is taken from the scripted player.
    engine::test::World world{"level1"};
    test::ScriptedPlayer scripted{world};
    engine::Keyboard& keyboard;
    Player* player = nullptr;
};

// One key carries the whole trick. Successive taps take the athlete to the chair, the jump and the
// flip, and the last one leads to the landing. The frame counts between taps are part of the test,
// since each state is checked at a set moment.
TEST_F(GameControllerKeyboard, TheActionKeyPlaysAStandingBackflipThatLandsAndPays) {
    ASSERT_NE(player, nullptr);
    ASSERT_EQ(player->Score(), 0);
    TapAt(Key::Space, {0}, 29);
    EXPECT_EQ(player->State(), PlayerState::BackflipChair);
    TapAt(Key::Space, {0}, 19);
    EXPECT_EQ(player->State(), PlayerState::BackflipJump);
    TapAt(Key::Space, {0}, 16);
    EXPECT_EQ(player->State(), PlayerState::Backflip1);
    TapAt(Key::Space, {0}, 120);

    EXPECT_EQ(player->State(), PlayerState::BackflipStand);
    EXPECT_TRUE(player->Standing());
    EXPECT_GE(player->Score(), 900);
    EXPECT_EQ(player->Lives(), 3);
    EXPECT_FALSE(player->ControllerAction());
}

TEST_F(GameControllerKeyboard, MovementKeysDriveTheAthleteAndReleaseStopsIt) {
    struct Case { Key key; float direction; };
    for (Case c : {Case{Key::D, 1}, Case{Key::A, -1}, Case{Key::RightArrow, 1}, Case{Key::LeftArrow, -1}}) {
        SCOPED_TRACE(static_cast<int>(c.key));
        // The start is taken anew for each key, because the athlete keeps its position from the
        // previous one.
        const float startX = player->X();
        VirtualInput::Press(keyboard, c.key);
        world.Step(60);
        EXPECT_EQ(player->ControllerRight(), c.direction > 0);
        EXPECT_EQ(player->ControllerLeft(), c.direction < 0);
        // Multiplying by the direction lets one check serve both ways: a move of -0.8 to the left
        // becomes 0.8.
        EXPECT_GT((player->X() - startX) * c.direction, 0.5f);
        VirtualInput::Release(keyboard, c.key);
        // The athlete gets a second to slow down before its resting position is measured.
        world.Step(60);
        EXPECT_FALSE(player->ControllerRight());
        EXPECT_FALSE(player->ControllerLeft());
        const float stoppedX = player->X();
        world.Step(30);
        EXPECT_NEAR(player->X(), stoppedX, 0.05f);
    }
}

TEST_F(GameControllerKeyboard, DownKeyHoldsControllerDownUntilReleased) {
    VirtualInput::Press(keyboard, Key::S);
    world.Step();
    EXPECT_TRUE(player->ControllerDown());
    EXPECT_FALSE(player->ControllerUp());
    VirtualInput::Release(keyboard, Key::S);
    world.Step();
    EXPECT_FALSE(player->ControllerDown());
}

TEST_F(GameControllerKeyboard, PowerUpKeysArmSlowMotionAlwaysAndLowGravityOnlyInPractice) {
    Tap(Key::Digit4);
    Tap(Key::Digit3);
    world.Step();
    EXPECT_TRUE(player->SloMoEnabled());
    EXPECT_FALSE(player->LowGravityEnabled());  // freestyle is not practice
    player->SetPractice(true);
    // The same two keys now act differently: low gravity arms because practice is on, while slow
    // motion, armed earlier, is toggled off.
    Tap(Key::Digit3);
    Tap(Key::Digit4);
    world.Step();
    EXPECT_TRUE(player->LowGravityEnabled());
    EXPECT_FALSE(player->SloMoEnabled());
}

TEST_F(GameControllerKeyboard, OnlyOneAthletePlaysOutsideTwoPlayerMode) {
    world.Step();
    EXPECT_EQ(world.Find<Player>("Player2"), nullptr);
    EXPECT_EQ(player->PlayerDelegate(), world.Find<GameController>("GameController"));
}

}  // namespace
}  // namespace game
