// The touch overlay in the real level scenes: drawn only where a touchscreen is used, and
// gone from the home scene once a level is left.
#include "play/GamepadOverlay.h"

#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/gui/CanvasGroup.h"
#include "play/GameController.h"
#include "support/VirtualInput.h"
#include "support/World.h"
#include "ui/UIDialog.h"

#include <gtest/gtest.h>

#include <string>

namespace game {
namespace {

using engine::test::VirtualInput;

bool TouchControlsDrawn() {
    GamepadOverlay* overlay = GamepadOverlay::Instance();
    if (!overlay || !overlay->gameObject().ActiveInHierarchy()) return false;
    const auto* group = overlay->GetComponent<engine::CanvasGroup>();
    return !group || group->Alpha() == 1;
}

UIDialog& Dialog(const std::string& name) { return *engine::GameObject::Find("Canvas/" + name)->GetComponent<UIDialog>(); }

TEST(TouchControls, AreDrawnFromTheFirstTouchOnAMachineWithoutATouchscreen) {
    engine::test::World world("level1");
    world.Step();
    Dialog("GetReadyDialog").UpperButtonPressed();
    world.Step(2);
    EXPECT_FALSE(TouchControlsDrawn());

    VirtualInput::Touch(VirtualInput::AddTouchscreen(), 0, {640, 300});
    world.Step(2);
    EXPECT_TRUE(TouchControlsDrawn());
}

TEST(TouchControls, AreDrawnFromTheStartWithATouchscreen) {
    engine::test::World world;
    VirtualInput::AddTouchscreen();
    engine::SceneManager::LoadScene("level1");
    world.Step();
    EXPECT_TRUE(TouchControlsDrawn());
}

// By the pause menu's Main menu and by the results' alike, the level's controller goes with
// its scene; the next course brings the overlay back.
TEST(TouchControls, LeaveTheScreenWithTheLevelAndComeBackWithTheNext) {
    engine::test::World world;
    VirtualInput::AddTouchscreen();
    engine::SceneManager::LoadScene("level1");
    world.Step();
    Dialog("GetReadyDialog").UpperButtonPressed();
    world.Step();
    world.Find<GameController>("GameController")->ShowGameMenu();
    world.Step();
    world.Find<GameController>("GameController")->QuitToHomeScene();
    world.Step(5);
    ASSERT_TRUE(engine::GameObject::Find("Home"));
    EXPECT_FALSE(TouchControlsDrawn());
    world.Step(60);
    EXPECT_FALSE(TouchControlsDrawn());

    ASSERT_TRUE(engine::SceneManager::LoadSceneAsync("level1"));
    world.Step(3);
    EXPECT_TRUE(TouchControlsDrawn());
    EXPECT_TRUE(GamepadOverlay::Instance()->Enabled());

    engine::SceneManager::LoadScene("level1");  // a restart reloads the course
    world.Step(2);
    EXPECT_TRUE(TouchControlsDrawn());
}

}  // namespace
}  // namespace game
