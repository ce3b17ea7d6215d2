// Draws the first course's HUD, menu tabs, touch overlay, freestyle countdown and results in
// a real window (SDL's offscreen driver without a display), in landscape and in portrait,
// and writes the frames as PNG files into the test's temporary directory (ATHLETE_SHOTS
// overrides it) to be looked at.
#include "play/GameController.h"

#include "platform/app/Screen.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Paths.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneManager.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Texture.h"
#include "ui/UIDialog.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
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
        if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
        _dataDir = std::filesystem::path(testing::TempDir()) / "athlete-level-shots-data";
        std::filesystem::create_directories(_dataDir);
        engine::Paths::SetDataDir(_dataDir);
        engine::PlayerPrefs::Reload();
        const Orientation o = GetParam();
        _engine = std::make_unique<engine::Engine>(engine::EngineOptions{false, o.width, o.height, "LevelScreenshot"});
        _render = &engine::RenderSystem::Current();
        if (!_render->HasWindow()) GTEST_SKIP() << "no GL window: " << _render->WindowError();
        engine::SceneManager::LoadScene("level1");
        Step(2);
        controller = engine::GameObject::Find("GameController")->GetComponent<GameController>();
        const char* dir = std::getenv("ATHLETE_SHOTS");
        _shots = dir ? std::filesystem::path(dir) : std::filesystem::path(testing::TempDir());
    }
    void TearDown() override {
        _engine.reset();
        engine::Resources::Clear();
        engine::Screen::SetSize(1280, 720);
        std::filesystem::remove_all(_dataDir);
    }

    void Step(int frames) {
        for (int i = 0; i < frames; ++i) _engine->RunFrame(1.0f / 60);
    }
    UIDialog& Dialog(const std::string& name) { return *engine::GameObject::Find("Canvas/" + name)->GetComponent<UIDialog>(); }

    void Shoot(const std::string& name) {
        Step(1);
        auto frame = _render->ReadFrame();
        ASSERT_TRUE(frame);
        std::string error;
        EXPECT_TRUE(frame->SavePng(_shots / ("level_" + name + "_" + GetParam().name + ".png"), error)) << error;
    }

    GameController* controller = nullptr;

private:
    std::filesystem::path _dataDir;
    std::filesystem::path _shots;
    std::unique_ptr<engine::Engine> _engine;
    engine::RenderSystem* _render = nullptr;
};

TEST_P(LevelScreenshot, HudMenuOverlayCountdownAndResults) {
    Dialog("GetReadyDialog").BottomButtonPressed();  // freestyle: the countdown runs
    Step(90);
    controller->OnTrickScoreChanged(2450, 3, false);
    Shoot("hud_popup_countdown_overlay");

    controller->ShowGameMenu();
    Step(40);
    Shoot("menu_status");
    controller->OnControlsButtonPressed();
    Shoot("menu_controls");
    controller->OnSettingsButtonPressed();
    Shoot("menu_settings");
    controller->HideGameMenu();

    controller->OnTimeEnded();
    Step(10);
    Shoot("results");
}

TEST_P(LevelScreenshot, EveryPracticeButtonAndTheGetReadyDialog) {
    Shoot("get_ready");
    engine::SceneManager::LoadScene("level0");
    Step(2);
    Dialog("GetReadySandboxDialog").BottomButtonPressed();
    Step(30);
    Shoot("practice_controls");
}

INSTANTIATE_TEST_SUITE_P(Orientations, LevelScreenshot,
                         ::testing::Values(Orientation{"landscape", 1280, 720}, Orientation{"portrait", 720, 1280}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game
