/*
 * Exercises the in-game menu and the two-player collision switch. Opening the menu must stop play
 * input, hide the controls and overlay, and dim the picture; closing it must undo this, unless a
 * dialog underneath still needs the input. Panels are judged by the alpha of their CanvasGroup,
 * while the dimming is animated and so needs time to pass before it is read. Game mode and
 * collision settings live in singletons, so the two-player tests set them before loading the
 * course and put the mode back afterwards.
 */
#include "play/GameController.h"

#include "level/GameObjective.h"
#include "platform/core/GameObject.h"
#include "platform/core/Layers.h"
#include "platform/core/SceneManager.h"
#include "platform/gui/Button.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/EventSystem.h"
#include "platform/gui/Text.h"
#include "platform/l10n/Format.h"
#include "platform/l10n/Localization.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/PostProcessVolume.h"
#include "play/GamepadOverlay.h"
#include "player/Player.h"
#include "services/GameSettings.h"
#include "services/Level.h"
#include "support/VirtualInput.h"
#include "support/World.h"
#include "ui/Checkbox.h"
#include "ui/UIDialog.h"
#include "ui/VolumeAnimator.h"

#include <gtest/gtest.h>

#include <string>

namespace game {
namespace {

using engine::test::VirtualInput;

UIDialog& Dialog(const std::string& name) { return *engine::GameObject::Find("Canvas/" + name)->GetComponent<UIDialog>(); }
float Alpha(const std::string& path) { return engine::GameObject::Find(path)->GetComponent<engine::CanvasGroup>()->Alpha(); }
// Null means that nothing is selected, which several tests expect.
engine::GameObject* Selected() { return engine::EventSystem::Current()->CurrentSelectedGameObject(); }
std::string Text(const std::string& path) { return engine::GameObject::Find(path)->GetComponent<engine::Text>()->GetText(); }

// The first course in one-player mode with practice chosen.
struct Practising {
    explicit Practising(void (UIDialog::*choice)() = &UIDialog::UpperButtonPressed) : world("level1") {
        world.Step();
        controller = world.Find<GameController>("GameController");
        player = world.Find<Player>("Player");
        (Dialog("GetReadyDialog").*choice)();
        world.Step();
    }
    // Together with the navigation check below this shows who owns the input: play actions and
    // menu navigation are expected to be enabled in opposition.
    bool PlayInput() { return controller->inputActions().Player().Action().Enabled(); }
    bool NavigateInput() { return controller->inputActions().UI().Navigate().Enabled(); }

    engine::test::World world;
    GameController* controller = nullptr;
    Player* player = nullptr;
};

TEST(GameControllerMenu, OpensOnTheStatusTabWithPlayStoppedAndClosesBack) {
    Practising level;
    // Run is switched on beforehand so that the later check proves that opening the menu clears
    // it.
    level.player->SetToggleRun(true);
    level.controller->OnMenuButtonPressed();
    EXPECT_EQ(Alpha("Canvas/GameMenu"), 1);
    EXPECT_EQ(Alpha("Canvas/GameMenu/StatusPanel"), 1);
    EXPECT_EQ(Alpha("Canvas/GameMenu/ControlsPanel"), 0);
    EXPECT_EQ(Alpha("Canvas/GameMenu/SettingsPanel"), 0);
    EXPECT_EQ(Alpha("Canvas/GameControls"), 0);
    EXPECT_FALSE(level.PlayInput());
    EXPECT_TRUE(level.NavigateInput());
    EXPECT_FALSE(level.player->ToggleRun());
    EXPECT_FALSE(GamepadOverlay::Instance()->Enabled());
    EXPECT_EQ(Selected(), nullptr) << "the menu action leaves nothing selected";
    // Alpha and input change within the call, but saturation moves over time, so it is checked
    // with a tolerance after a wait.
    level.world.StepSeconds(0.6f);
    auto* volume = level.world.Find<engine::PostProcessVolume>("PostProcessing");
    EXPECT_NEAR(volume->GetColorAdjustments()->Saturation, VolumeAnimator::DimmedSaturation, 0.1f);

    level.controller->OnMenuButtonPressed();
    EXPECT_EQ(Alpha("Canvas/GameMenu"), 0);
    EXPECT_EQ(Alpha("Canvas/GameControls"), 1);
    EXPECT_TRUE(level.PlayInput());
    EXPECT_FALSE(level.NavigateInput());
    EXPECT_TRUE(GamepadOverlay::Instance()->Enabled());
    level.world.StepSeconds(1.1f);
    EXPECT_NEAR(volume->GetColorAdjustments()->Saturation, 0, 0.1f);
}

TEST(GameControllerMenu, EscapeOpensAndClosesItFromTheKeyboard) {
    Practising level;
    engine::Keyboard& keyboard = VirtualInput::AddKeyboard();
    VirtualInput::Press(keyboard, engine::Key::Escape);
    level.world.Step();
    EXPECT_EQ(Alpha("Canvas/GameMenu"), 1);
    VirtualInput::Release(keyboard, engine::Key::Escape);
    // The frame with the key up is needed: without it the second press would look like the first
    // one still being held, and the menu would not toggle.
    level.world.Step();
    VirtualInput::Press(keyboard, engine::Key::Escape);
    level.world.Step();
    EXPECT_EQ(Alpha("Canvas/GameMenu"), 0);
}

// A course loaded from the home scene swaps in at the end of a frame; the next frame's input
// comes before the controller's Start has found its menu and level record.
TEST(GameControllerMenu, TheMenuKeyInACoursesFirstFrameWaitsForTheCourseToStart) {
    engine::test::World world;
    auto& keyboard = VirtualInput::AddKeyboard();
    // The load is asynchronous and starts from an empty world, so the course appears at the end of
    // the next step and the key below lands in its very first frame.
    ASSERT_TRUE(engine::SceneManager::LoadSceneAsync("level1"));
    world.Step();
    VirtualInput::Hold(world, keyboard.KeyControl(engine::Key::Escape), 1);
    world.Step(29);
    EXPECT_TRUE(Dialog("GetReadyDialog").IsVisible());
    EXPECT_EQ(Alpha("Canvas/GameMenu"), 0);
    // A second press once the course is running shows that the early one was ignored without
    // blocking the key.
    VirtualInput::Hold(world, keyboard.KeyControl(engine::Key::Escape), 1);
    world.Step(30);
    EXPECT_EQ(Alpha("Canvas/GameMenu"), 1);
}

// The tabs are visited in turn with no steps in between, so each handler has to hide the previous
// panel and fill its own within the call.
TEST(GameControllerMenu, ATabShowsItselfOnlyAndFillsItsPanel) {
    Practising level;
    level.controller->ShowGameMenu();
    level.controller->OnControlsButtonPressed();
    EXPECT_EQ(Alpha("Canvas/GameMenu/ControlsPanel"), 1);
    EXPECT_EQ(Alpha("Canvas/GameMenu/StatusPanel"), 0);
    EXPECT_EQ(Text("ActionValue"), GameSettings::Instance()->GetActionButtonName());
    level.controller->OnSettingsButtonPressed();
    EXPECT_EQ(Alpha("Canvas/GameMenu/SettingsPanel"), 1);
    EXPECT_EQ(Alpha("Canvas/GameMenu/ControlsPanel"), 0);
    // The lookup by name returns null here, whereas the two-player test below finds the same
    // switch.
    EXPECT_FALSE(engine::GameObject::Find("CollisionsButton")) << "one-player play hides the collisions switch";
    level.controller->OnStatusButtonPressed();
    EXPECT_EQ(Alpha("Canvas/GameMenu/StatusPanel"), 1);
    EXPECT_EQ(Alpha("Canvas/GameMenu/SettingsPanel"), 0);
}

// A player at the keyboard reads the keys of the input map, not a gamepad's buttons.
TEST(GameControllerMenu, TheControlsTabNamesTheKeysToAKeyboardPlayer) {
    Practising level;
    // The keyboard is attached before the tab is opened, because the labels are filled in when the
    // tab is shown.
    VirtualInput::AddKeyboard();
    level.controller->ShowGameMenu();
    level.controller->OnControlsButtonPressed();
    const std::pair<const char*, const char*> rows[] = {
        {"ActionValue", "Space"}, {"MoveValue", "W A S D"}, {"Backflip1Value", "1"}, {"Backflip2Value", "2"},
        {"SprintValue", "Left Shift"}, {"BackpackValue", "F"}, {"ResetValue", "R"}, {"LunarGravityValue", "3"},
        {"SlomoValue", "4"}, {"CameraValue", "V"},
    };
    for (const auto& [label, key] : rows) EXPECT_EQ(Text(label), key) << label;
}

TEST(GameControllerMenu, TheStatusTabNamesTheGoalsLevelAndBestScore) {
    // A null difficulty means that no second dialog follows the first, and it also skips the
    // objective count, which is checked for the beginner row alone.
    struct Case { const char* name; const char* scene; const char* firstDialog; void (UIDialog::*first)();
                  void (UIDialog::*difficulty)(); const char* goalsKey; };
    for (const Case& c : {Case{"sandbox", "level0", "GetReadySandboxDialog", &UIDialog::BottomButtonPressed, nullptr, "goals_practice"},
                          Case{"freestyle", "level1", "GetReadyDialog", &UIDialog::BottomButtonPressed, nullptr, "goals_freestyle"},
                          Case{"beginner", "level1", "GetReadyDialog", &UIDialog::MiddleButtonPressed, &UIDialog::MiddleButtonPressed, "goals_play"}}) {
        SCOPED_TRACE(c.name);
        engine::test::World world(c.scene);
        world.Step();
        // The best score is stored before the menu opens, so the status tab has a known value to
        // show.
        Level::Instance()->SetScoreForLevel(Level::Instance()->LevelNumber(), 4321);
        (Dialog(c.firstDialog).*c.first)();
        if (c.difficulty) (Dialog("DifficultyDialog").*c.difficulty)();
        world.Step();
        world.Find<GameController>("GameController")->ShowGameMenu();
        const std::string goals = Text("GoalsText");
        // Searching backwards from position 0 can match only at the start, so a result of 0 means
        // that the text begins with the goals string; more text may follow.
        EXPECT_EQ(goals.rfind(engine::Localization::Get("Strings", c.goalsKey), 0), 0u) << goals;
        if (c.difficulty) {
            int beginner = 0;
            // Each beginner objective adds 1, so the expected total follows the course's content
            // instead of a fixed number.
            for (auto* objective : engine::GameObject::FindObjectsOfType<GameObjective>()) beginner += objective->Beginner();
            // Nothing has been completed yet, so the line must report 0 out of the number just
            // counted.
            EXPECT_NE(goals.find(engine::Format(engine::Localization::Get("Strings", "completed"), 0, beginner)),
                      std::string::npos) << goals;
        }
        EXPECT_EQ(Text("PlayerLevelText"), "1");
        EXPECT_EQ(Text("BestScoreText"), "4321");
    }
}

// Without a pad, navigating selects nothing. Once a pad has been used, opening the menu still
// selects nothing, and the first navigation picks the resume button.
TEST(GameControllerMenu, NavigatingSelectsResumeWithAPadAndNothingWithout) {
    Practising level;
    level.controller->OnMenuButtonPressed();  // no pad: the selection stays hidden
    level.controller->OnNavigating();
    EXPECT_EQ(Selected(), nullptr);
    level.world.Step();
    EXPECT_EQ(Selected(), nullptr);
    level.controller->OnMenuButtonPressed();

    engine::Gamepad& pad = VirtualInput::AddGamepad();
    // The pad is pressed and released before the menu opens, so that it has been used and not
    // merely connected.
    VirtualInput::Press(pad.ButtonSouth());
    level.world.Step();
    VirtualInput::Release(pad.ButtonSouth());
    level.world.Step();
    level.controller->OnMenuButtonPressed();
    EXPECT_EQ(Selected(), nullptr);
    level.controller->OnNavigating();
    EXPECT_EQ(Selected(), engine::GameObject::Find("ResumeButton"));
}

// The get-ready dialog is still open under the menu. Closing the menu must therefore leave play
// input off, navigation on and the controls hidden, instead of returning to play.
TEST(GameControllerMenu, ClosingItOverAnOpenDialogKeepsTheDialogsInput) {
    engine::test::World world("level1");
    world.Step();
    auto* controller = world.Find<GameController>("GameController");
    controller->ShowGameMenu();
    controller->HideGameMenu();
    EXPECT_TRUE(Dialog("GetReadyDialog").IsVisible());
    EXPECT_FALSE(controller->inputActions().Player().Action().Enabled());
    EXPECT_TRUE(controller->inputActions().UI().Navigate().Enabled());
    EXPECT_EQ(Alpha("Canvas/GameControls"), 0);
}

TEST(GameControllerMenu, ClosingItAfterTheLastLifeKeepsTheScreenDim) {
    Practising level(&UIDialog::BottomButtonPressed);  // freestyle: lives count
    // Lives are reported directly, without playing a lost run. Zero lives dims the picture after a
    // delay, hence the long wait, and a report of 3 lives brightens it again.
    level.controller->OnLifesNumberChanged(0);
    level.world.StepSeconds(3.2f);
    auto* volume = level.world.Find<engine::PostProcessVolume>("PostProcessing");
    EXPECT_NEAR(volume->GetColorAdjustments()->Saturation, VolumeAnimator::DimmedSaturation, 0.1f) << "the lost run dims the screen";
    level.controller->OnLifesNumberChanged(3);
    level.world.StepSeconds(1.1f);
    EXPECT_NEAR(volume->GetColorAdjustments()->Saturation, 0, 0.1f) << "a full reset brightens it";
}

TEST(GameControllerMenu, LeavingTheSceneWithTheMenuOpenLeavesTheTouchOverlayOn) {
    Practising level;
    // The open menu has switched the overlay off, and the scene change ends it without a closing
    // call. The overlay must be back on in the next course all the same.
    level.controller->ShowGameMenu();
    engine::SceneManager::LoadScene("level0");
    level.world.Step();
    EXPECT_TRUE(GamepadOverlay::Instance()->Enabled());
}

TEST(GameControllerMenu, TheRestartButtonClosesTheMenuAndShowsTheFirstDialog) {
    Practising level;
    level.controller->ShowGameMenu();
    // The restart arrives as a named message rather than a direct call. It leads back to the first
    // dialog, so play input stays disabled even though the menu is closed.
    level.controller->OnMessage("OnRestartButtonPressed");
    EXPECT_EQ(Alpha("Canvas/GameMenu"), 0);
    EXPECT_TRUE(Dialog("GetReadyDialog").IsVisible());
    EXPECT_FALSE(level.PlayInput());
}

TEST(GameControllerCollisions, TwoAthletesCollideAsStoredAndTheMenuSwitchChangesIt) {
    const int one = engine::Layers::NameToLayer("Player"), two = engine::Layers::NameToLayer("Player2");
    for (bool stored : {true, false}) {
        SCOPED_TRACE(stored);
        engine::test::World world;
        // Setting and mode come before the load, since the course applies them as it starts.
        GameSettings::Instance()->SetCollisionsEnabled(stored);
        Level::Instance()->SetGameMode(GameMode::TwoPlayers);
        engine::SceneManager::LoadScene("level1");
        world.Step();
        // The physics flag says ignore, the opposite of collide: a stored value of true must read
        // as false here.
        EXPECT_EQ(engine::Physics2D::GetIgnoreLayerCollision(one, two), !stored);
        Dialog("GetReadyTwoPlayersDialog").BottomButtonPressed();
        auto* controller = world.Find<GameController>("GameController");
        controller->OnSettingsButtonPressed();
        auto* checkbox = world.Find<Checkbox>("CollisionsButton");
        ASSERT_TRUE(checkbox) << "two-player play shows the switch";
        EXPECT_EQ(checkbox->IsOn(), stored);
        checkbox->Toggle();
        // After the toggle the meanings cross over: if collisions were stored as on, they are now
        // off and the layers are ignored. The new choice must reach both the physics layers and
        // the settings.
        EXPECT_EQ(engine::Physics2D::GetIgnoreLayerCollision(one, two), stored);
        EXPECT_EQ(GameSettings::Instance()->CollisionsEnabled(), !stored);
        Level::Instance()->SetGameMode(GameMode::OnePlayer);
    }
}

// Side by side (0.75 apart) two backflips taken together knock the athletes into each other
// while they collide; with collisions off both land.
TEST(GameControllerCollisions, TwoBackflipsTakenTogetherLandOnlyWithCollisionsOff) {
    for (bool collide : {true, false}) {
        SCOPED_TRACE(collide);
        engine::test::World world;
        GameSettings::Instance()->SetCollisionsEnabled(collide);
        Level::Instance()->SetGameMode(GameMode::TwoPlayers);
        engine::SceneManager::LoadScene("level1");
        world.Step();
        Dialog("GetReadyTwoPlayersDialog").BottomButtonPressed();
        // Both athletes get half a second to settle, so that they start their flips from rest.
        world.Step(30);
        engine::Keyboard& keyboard = VirtualInput::AddKeyboard();
        // Presses fall on frames 0, 30, 50 and 67, and the keys are up on the other frames, so
        // each press counts as new. Both keys change in the same frame to keep the athletes in
        // step.
        for (int frame = 0; frame <= 67; ++frame) {
            const bool press = frame == 0 || frame == 30 || frame == 50 || frame == 67;
            for (engine::Key key : {engine::Key::Space, engine::Key::Enter})
                (press ? VirtualInput::Press(keyboard, key) : VirtualInput::Release(keyboard, key));
            world.Step();
        }
        world.Step(90);
        // Landing is judged by neither athlete having gone limp 90 frames after the last press;
        // one fall is enough to make this false.
        const bool bothLanded = !world.Find<Player>("Player")->Ragdoll() && !world.Find<Player>("Player2")->Ragdoll();
        EXPECT_EQ(bothLanded, !collide);
        Level::Instance()->SetGameMode(GameMode::OnePlayer);
    }
}

}  // namespace
}  // namespace game
