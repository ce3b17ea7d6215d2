/*
 * Sets up a data folder and an engine that keeps its frames, then runs that engine frame by frame
 * and saves what it drew. The constructor prepares the video driver and the folder before the
 * engine starts, and the destructor stops the engine before it clears the resources and deletes
 * the folder.
 */
#include "support/ShotWindow.h"

#include "platform/app/Screen.h"
#include "platform/core/Paths.h"
#include "platform/core/Resources.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/RenderSystem.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace engine::test {

ShotWindow::ShotWindow(int width, int height, const char* title) {
    // The final 0 keeps an SDL_VIDEODRIVER that is already set.
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
    // The title is part of the folder's name, so windows open at the same time need different
    // titles.
    _dataDir = std::filesystem::path(testing::TempDir()) / (std::string(title) + "-data");
    std::filesystem::create_directories(_dataDir);
    Paths::SetDataDir(_dataDir);
    PlayerPrefs::Reload();
    _engine = std::make_unique<Engine>(EngineOptions{false, width, height, title, /*keepFrames*/ true});
    _render = &RenderSystem::Current();
    const char* dir = std::getenv("ATHLETE_SHOTS");
    _shots = dir ? std::filesystem::path(dir) : std::filesystem::path(testing::TempDir());
}

ShotWindow::~ShotWindow() {
    _engine.reset();
    Resources::Clear();
    Screen::SetSize(1280, 720);  // the window set it; later tests expect the start value
    // With an error code, a failed removal is ignored instead of throwing out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(_dataDir, ec);
}

bool ShotWindow::HasWindow() const { return _render->HasWindow(); }
std::string ShotWindow::WindowError() const { return _render->WindowError(); }

void ShotWindow::Step(int frames) {
    for (int i = 0; i < frames; ++i) _engine->RunFrame(1.0f / 60);
}

std::unique_ptr<Texture> ShotWindow::Frame() {
    Step(1);
    return _render->ReadFrame();
}

bool ShotWindow::Save(const Texture& frame, const std::string& file, std::string& error) const {
    return frame.SavePng(_shots / file, error);
}

}  // namespace engine::test
