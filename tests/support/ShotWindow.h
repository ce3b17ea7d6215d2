#pragma once

#include "platform/core/Engine.h"
#include "platform/render/Texture.h"

#include <filesystem>
#include <memory>
#include <string>

namespace engine {
class RenderSystem;
}

namespace engine::test {

// An engine with a real window (SDL's offscreen driver when there is no display) and its own
// empty data folder, for tests that draw frames and write them as PNG files into the test's
// temporary directory (ATHLETE_SHOTS overrides it) to be looked at.
class ShotWindow {
public:
    ShotWindow(int width, int height, const char* title);
    ~ShotWindow();
    ShotWindow(const ShotWindow&) = delete;
    ShotWindow& operator=(const ShotWindow&) = delete;

    // False when no GL window could be had; WindowError() says why.
    bool HasWindow() const;
    std::string WindowError() const;

    // Whole frames of 1/60 s.
    void Step(int frames);
    // Draws one more frame and reads it back, or null.
    std::unique_ptr<Texture> Frame();
    // Writes `frame` as SHOTS/file; false with the reason in `error`.
    bool Save(const Texture& frame, const std::string& file, std::string& error) const;

private:
    std::filesystem::path _dataDir;
    std::filesystem::path _shots;
    std::unique_ptr<Engine> _engine;
    RenderSystem* _render = nullptr;
};

}  // namespace engine::test
