// Keyboard and gamepad use of a course's dialogs and in-game menu: every control of every tab
// and dialog is reached by direction and nothing behind them, the results ignore the presses
// of their first half second, and the menu and a dialog never share the screen.
#include "play/GameController.h"

#include "platform/app/Screen.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/EventSystem.h"
#include "play/FreestyleTimer.h"
#include "services/Level.h"
#include "support/NavigationWalk.h"
#include "support/VirtualInput.h"
#include "support/World.h"
#include "ui/UIDialog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace game {
namespace {

using engine::GameObject;
using engine::MoveDirection;
using engine::test::VirtualInput;

GameObject* Object(const std::string& path) {
    GameObject* object = GameObject::Find(path);
    if (!object) throw std::runtime_error("no " + path + " in the course");
    return object;
}
UIDialog& Dialog(const std::string& name) { return *Object("Canvas/" + name)->GetComponent<UIDialog>(); }
float MenuAlpha() { return Object("Canvas/GameMenu")->GetComponent<engine::CanvasGroup>()->Alpha(); }
GameController& Controller() { return *Object("GameController")->GetComponent<GameController>(); }

// A course scene in a mode, on a screen of the given size.
struct Course {
    Course(const char* scene, GameMode mode, int width = 1280, int height = 720) {
        engine::Screen::SetSize(width, height);
        Level::Instance()->SetGameMode(mode);
        engine::SceneManager::LoadScene(scene);
        world.Step();
    }
    ~Course() {
        Level::Instance()->SetGameMode(GameMode::OnePlayer);
        engine::Screen::SetSize(1280, 720);
    }
    engine::test::World world;
};


// What the player has in front of them, where the selection starts, and the object holding
// the controls it offers.
struct Panel {
    const char* name;
    const char* scene;
    GameMode mode;
    void (*open)();
    const char* start;
    const char* root;
};

void Nothing() {}
void MenuTab(void (GameController::*tab)()) {
    Controller().OnMenuButtonPressed();
    (Controller().*tab)();
}

const Panel Panels[] = {
    {"GetReadyDialog", "level1", GameMode::OnePlayer, Nothing, "Canvas/GetReadyDialog/UpperButton", "Canvas/GetReadyDialog"},
    {"DifficultyDialog", "level1", GameMode::OnePlayer, [] { Dialog("GetReadyDialog").MiddleButtonPressed(); },
     "Canvas/DifficultyDialog/MiddleButton", "Canvas/DifficultyDialog"},
    {"ResultsSuccessDialog", "level1", GameMode::OnePlayer,
     [] {
         Dialog("GetReadyDialog").BottomButtonPressed();
         Controller().OnTimeEnded();
     },
     "Canvas/ResultsSuccessDialog/MiddleButton", "Canvas/ResultsSuccessDialog"},
    {"ResultsFailedDialog", "level1", GameMode::OnePlayer, [] { Dialog("ResultsFailedDialog").Show(); },
     "Canvas/ResultsFailedDialog/UpperButton", "Canvas/ResultsFailedDialog"},
    {"TutorialEndDialog", "level1", GameMode::OnePlayer, [] { Dialog("TutorialEndDialog").Show(); },
     "Canvas/TutorialEndDialog/UpperButton", "Canvas/TutorialEndDialog"},
    {"TwoPlayersDialog", "level1", GameMode::TwoPlayers, Nothing, "Canvas/GetReadyTwoPlayersDialog/BottomButton",
     "Canvas/GetReadyTwoPlayersDialog"},
    {"SandboxDialog", "level0", GameMode::OnePlayer, Nothing, "Canvas/GetReadySandboxDialog/BottomButton",
     "Canvas/GetReadySandboxDialog"},
    {"MenuStatus", "level1", GameMode::OnePlayer, [] { MenuTab(&GameController::OnStatusButtonPressed); },
     "Canvas/GameMenu/ResumeButton", "Canvas/GameMenu"},
    {"MenuControls", "level1", GameMode::OnePlayer, [] { MenuTab(&GameController::OnControlsButtonPressed); },
     "Canvas/GameMenu/ResumeButton", "Canvas/GameMenu"},
    {"MenuSettings", "level1", GameMode::OnePlayer, [] { MenuTab(&GameController::OnSettingsButtonPressed); },
     "Canvas/GameMenu/ResumeButton", "Canvas/GameMenu"},
    {"MenuSettingsTwoPlayers", "level1", GameMode::TwoPlayers,
     [] {
         Dialog("GetReadyTwoPlayersDialog").BottomButtonPressed();
         MenuTab(&GameController::OnSettingsButtonPressed);
     },
     "Canvas/GameMenu/ResumeButton", "Canvas/GameMenu"},
};

TEST(LevelNavigation, EveryControlOfEveryDialogAndMenuTabIsReachedByThePadAndNoneBehindIt) {
    for (const engine::test::ScreenSize& screen : engine::test::ScreenSizes)
        for (const Panel& panel : Panels) {
            Course course(panel.scene, panel.mode, screen.width, screen.height);
            panel.open();
            course.world.Step();
            engine::test::ExpectWalkReachesExactly(Object(panel.start), {Object(panel.root)}, engine::test::Dpad(course.world),
                                                   std::string(panel.name) + " at " + screen.name);
        }
}

// Down from the Settings tab goes to the sound slider, then on down the tab.
TEST(LevelNavigation, DownFromTheSettingsTabReachesTheSoundSliderFirst) {
    for (const engine::test::ScreenSize& screen : engine::test::ScreenSizes) {
        Course course("level1", GameMode::OnePlayer, screen.width, screen.height);
        MenuTab(&GameController::OnSettingsButtonPressed);
        auto press = engine::test::Dpad(course.world);
        auto* events = engine::EventSystem::Current();
        events->SetSelectedGameObject(Object("Canvas/GameMenu/SettingsButton"));
        for (const char* next : {"SoundSlider", "HapticsButton"}) {
            press(MoveDirection::Down);
            ASSERT_TRUE(events->CurrentSelectedGameObject()) << screen.name;
            EXPECT_EQ(events->CurrentSelectedGameObject()->Name(), next) << screen.name;
        }
    }
}

void Tap(engine::test::World& world, engine::Keyboard& keyboard, engine::Key key) {
    VirtualInput::Press(keyboard, key);
    world.Step();
    VirtualInput::Release(keyboard, key);
    world.Step();
}

// Space is the athlete's action and the dialogs' Enter: pressed as the results show, and again
// a moment later, it leaves them up; half a second on it retries.
TEST(LevelNavigation, TheResultsTakeNoPressInTheirFirstHalfSecond) {
    Course course("level1", GameMode::OnePlayer);
    engine::Keyboard& keyboard = VirtualInput::AddKeyboard();
    Dialog("GetReadyDialog").BottomButtonPressed();  // freestyle
    course.world.StepSeconds(2);
    VirtualInput::Press(keyboard, engine::Key::Space);
    Controller().OnTimeEnded();
    course.world.Step();
    VirtualInput::Release(keyboard, engine::Key::Space);
    course.world.Step();
    UIDialog& results = Dialog("ResultsSuccessDialog");
    EXPECT_TRUE(results.IsVisible()) << "the press that came with the results dismissed them";
    course.world.StepSeconds(0.2f);
    Tap(course.world, keyboard, engine::Key::Space);
    EXPECT_TRUE(results.IsVisible()) << "a press 0.2 s after the results dismissed them";
    course.world.StepSeconds(0.3f);
    Tap(course.world, keyboard, engine::Key::Space);
    EXPECT_FALSE(results.IsVisible()) << "Retry was not pressed once the results were readable";
    EXPECT_TRUE(Object("FreestyleTimer")->GetComponent<FreestyleTimer>()->IsRunning()) << "the retry starts the run again";
}

// Escape on "Ready to go?": the menu takes the screen and the dialog steps aside; Escape again
// brings the dialog back, working as before, its first button selected for the keys.
TEST(LevelNavigation, TheMenuOverTheStartDialogPutsItAsideUntilItCloses) {
    Course course("level1", GameMode::OnePlayer);
    engine::Keyboard& keyboard = VirtualInput::AddKeyboard();
    UIDialog& getReady = Dialog("GetReadyDialog");
    Tap(course.world, keyboard, engine::Key::Escape);
    EXPECT_EQ(MenuAlpha(), 1);
    EXPECT_FALSE(getReady.IsVisible()) << "the dialog is drawn under the menu";
    Tap(course.world, keyboard, engine::Key::Escape);
    EXPECT_EQ(MenuAlpha(), 0);
    EXPECT_TRUE(getReady.IsVisible());
    EXPECT_FALSE(Controller().inputActions().Player().Action().Enabled());
    EXPECT_TRUE(Controller().inputActions().UI().Navigate().Enabled());
    EXPECT_EQ(engine::EventSystem::Current()->CurrentSelectedGameObject(), Object("Canvas/GetReadyDialog/UpperButton"));
}

// Results that arrive while the menu is open wait under it, leaving the menu its selection.
TEST(LevelNavigation, ResultsDueWhileTheMenuIsOpenShowWhenItCloses) {
    Course course("level1", GameMode::OnePlayer);
    Dialog("GetReadyDialog").BottomButtonPressed();
    course.world.Step();
    Controller().ShowGameMenu();  // Resume selected
    Controller().OnTimeEnded();
    EXPECT_EQ(engine::EventSystem::Current()->CurrentSelectedGameObject(), Object("Canvas/GameMenu/ResumeButton"));
    course.world.Step();
    EXPECT_FALSE(Dialog("ResultsSuccessDialog").IsVisible());
    Controller().HideGameMenu();
    EXPECT_TRUE(Dialog("ResultsSuccessDialog").IsVisible());
    EXPECT_FALSE(Controller().inputActions().Player().Action().Enabled());
}

}  // namespace
}  // namespace game
