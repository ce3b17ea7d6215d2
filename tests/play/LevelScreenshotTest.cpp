// Draws the first course's HUD, menu tabs, touch overlay, freestyle countdown and results,
// and the sandbox's practice buttons, at the screen sizes that matter, as PNG files to be
// looked at; everything the interface draws lies inside the safe area.
#include "play/GameController.h"

#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/gui/RectTransform.h"
#include "player/Player.h"
#include "services/Level.h"
#include "support/ScreenLayout.h"
#include "support/SceneShot.h"
#include "support/VirtualInput.h"
#include "ui/UIDialog.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace game {
namespace {

using engine::test::ScreenSize;

class LevelScreenshot : public engine::test::SceneShot {
protected:
    LevelScreenshot() : SceneShot("level1", "level") {}

    void SetUp() override {
        SceneShot::SetUp();
        if (IsSkipped()) return;
        controller = engine::GameObject::Find("GameController")->GetComponent<GameController>();
    }

    void Step(int frames) { window->Step(frames); }
    UIDialog& Dialog(const std::string& name) { return *engine::GameObject::Find("Canvas/" + name)->GetComponent<UIDialog>(); }

    // Shoots the screen and checks that every interface drawn lies inside the safe area.
    void ShootAndCheck(const std::string& name) {
        Shoot(name);
        SCOPED_TRACE(name);
        engine::test::ExpectInsideSafeArea(*engine::GameObject::Find("Canvas"));
        if (auto* touch = engine::GameObject::Find("TouchControls")) engine::test::ExpectInsideSafeArea(*touch);
    }

    // The popup and the countdown lie wholly under the panel's opaque box or wholly clear of
    // it: no edge of the box cuts them.
    void ExpectHudBoxesClearOf(const std::string& panel) {
        SCOPED_TRACE(panel);
        const engine::test::ScreenBox cover = engine::test::BoxOf(*engine::GameObject::Find(panel + "/Box")->GetComponent<engine::RectTransform>());
        for (const char* hud : {"Canvas/TrickScore", "Canvas/FreestyleTimer"})
            for (const auto& [object, box] : engine::test::DrawnBoxes(*engine::GameObject::Find(hud)))
                EXPECT_TRUE(cover.Contains(box) || !cover.Overlaps(box)) << object << " cut by the edge of " << panel;
    }

    GameController* controller = nullptr;
};

TEST_P(LevelScreenshot, HudMenuOverlayCountdownAndResults) {
    engine::test::VirtualInput::AddTouchscreen();  // a touch machine: the stick and the action area show
    Dialog("GetReadyDialog").BottomButtonPressed();  // freestyle: the countdown runs
    Step(90);
    controller->OnTrickScoreChanged(2450, 3, false);
    ShootAndCheck("hud_popup_countdown_overlay");
    // The flip choice lies clear of the popup and the countdown above the course.
    for (const char* other : {"Canvas/TrickScore", "Canvas/FreestyleTimer"})
        for (const auto& [flip, flipBox] : engine::test::DrawnBoxes(*engine::GameObject::Find("Canvas/GameControls/BackflipButtons")))
            for (const auto& [object, box] : engine::test::DrawnBoxes(*engine::GameObject::Find(other)))
                EXPECT_FALSE(flipBox.Overlaps(box)) << flip << " under " << object;

    controller->ShowGameMenu();
    Step(40);
    ShootAndCheck("menu_status");
    ExpectHudBoxesClearOf("Canvas/GameMenu");
    controller->OnControlsButtonPressed();
    ShootAndCheck("menu_controls");
    controller->OnSettingsButtonPressed();
    ShootAndCheck("menu_settings");
    controller->HideGameMenu();

    engine::GameObject::Find("Player")->GetComponent<Player>()->SetScore(5230);
    controller->OnTimeEnded();
    Step(10);
    ShootAndCheck("results");
    ExpectHudBoxesClearOf("Canvas/ResultsSuccessDialog");
    Dialog("ResultsSuccessDialog").Hide();
    Dialog("ResultsFailedDialog").Show();
    Step(10);
    ShootAndCheck("failed_results");
    ExpectHudBoxesClearOf("Canvas/ResultsFailedDialog");
}

TEST_P(LevelScreenshot, EveryPracticeButtonAndTheGetReadyDialog) {
    ShootAndCheck("get_ready");
    engine::SceneManager::LoadScene("level0");
    Step(2);
    Dialog("GetReadySandboxDialog").BottomButtonPressed();
    Step(30);
    ShootAndCheck("practice_controls");
}

TEST_P(LevelScreenshot, TheSecondAthletesButtons) {
    Level::Instance()->SetGameMode(GameMode::TwoPlayers);
    engine::SceneManager::LoadScene("level1");
    Step(2);
    Dialog("GetReadyTwoPlayersDialog").BottomButtonPressed();
    Step(30);
    ShootAndCheck("two_players");
    Level::Instance()->SetGameMode(GameMode::OnePlayer);
}

INSTANTIATE_TEST_SUITE_P(Orientations, LevelScreenshot,
                         ::testing::Values(ScreenSize{"landscape", 1280, 720}, ScreenSize{"portrait", 720, 1280},
                                           ScreenSize{"landscape_4_3", 800, 600}, ScreenSize{"landscape_1080p", 1920, 1080}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game
