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
#include "support/ShotWindow.h"
#include "support/VirtualInput.h"
#include "ui/UIDialog.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace game {
namespace {

struct Orientation {
    const char* name;
    int width, height;
};

class LevelScreenshot : public ::testing::TestWithParam<Orientation> {
protected:
    void SetUp() override {
        window = std::make_unique<engine::test::ShotWindow>(GetParam().width, GetParam().height, "LevelScreenshot");
        if (!window->HasWindow()) GTEST_SKIP() << "no GL window: " << window->WindowError();
        engine::SceneManager::LoadScene("level1");
        window->Step(2);
        controller = engine::GameObject::Find("GameController")->GetComponent<GameController>();
    }

    void Step(int frames) { window->Step(frames); }
    UIDialog& Dialog(const std::string& name) { return *engine::GameObject::Find("Canvas/" + name)->GetComponent<UIDialog>(); }

    void Shoot(const std::string& name) {
        auto frame = window->Frame();
        ASSERT_TRUE(frame);
        std::string error;
        EXPECT_TRUE(window->Save(*frame, "level_" + name + "_" + GetParam().name + ".png", error)) << error;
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

    std::unique_ptr<engine::test::ShotWindow> window;
    GameController* controller = nullptr;
};

TEST_P(LevelScreenshot, HudMenuOverlayCountdownAndResults) {
    engine::test::VirtualInput::AddTouchscreen();  // a touch machine: the stick and the action area show
    Dialog("GetReadyDialog").BottomButtonPressed();  // freestyle: the countdown runs
    Step(90);
    controller->OnTrickScoreChanged(2450, 3, false);
    Shoot("hud_popup_countdown_overlay");
    // The flip choice lies clear of the popup and the countdown above the course.
    for (const char* other : {"Canvas/TrickScore", "Canvas/FreestyleTimer"})
        for (const auto& [flip, flipBox] : engine::test::DrawnBoxes(*engine::GameObject::Find("Canvas/GameControls/BackflipButtons")))
            for (const auto& [object, box] : engine::test::DrawnBoxes(*engine::GameObject::Find(other)))
                EXPECT_FALSE(flipBox.Overlaps(box)) << flip << " under " << object;

    controller->ShowGameMenu();
    Step(40);
    Shoot("menu_status");
    ExpectHudBoxesClearOf("Canvas/GameMenu");
    controller->OnControlsButtonPressed();
    Shoot("menu_controls");
    controller->OnSettingsButtonPressed();
    Shoot("menu_settings");
    controller->HideGameMenu();

    engine::GameObject::Find("Player")->GetComponent<Player>()->SetScore(5230);
    controller->OnTimeEnded();
    Step(10);
    Shoot("results");
    ExpectHudBoxesClearOf("Canvas/ResultsSuccessDialog");
    Dialog("ResultsSuccessDialog").Hide();
    Dialog("ResultsFailedDialog").Show();
    Step(10);
    Shoot("failed_results");
    ExpectHudBoxesClearOf("Canvas/ResultsFailedDialog");
}

TEST_P(LevelScreenshot, EveryPracticeButtonAndTheGetReadyDialog) {
    Shoot("get_ready");
    engine::SceneManager::LoadScene("level0");
    Step(2);
    Dialog("GetReadySandboxDialog").BottomButtonPressed();
    Step(30);
    Shoot("practice_controls");
}

TEST_P(LevelScreenshot, TheSecondAthletesButtons) {
    Level::Instance()->SetGameMode(GameMode::TwoPlayers);
    engine::SceneManager::LoadScene("level1");
    Step(2);
    Dialog("GetReadyTwoPlayersDialog").BottomButtonPressed();
    Step(30);
    Shoot("two_players");
    Level::Instance()->SetGameMode(GameMode::OnePlayer);
}

INSTANTIATE_TEST_SUITE_P(Orientations, LevelScreenshot,
                         ::testing::Values(Orientation{"landscape", 1280, 720}, Orientation{"portrait", 720, 1280},
                                           Orientation{"landscape_4_3", 800, 600}, Orientation{"landscape_1080p", 1920, 1080}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game
