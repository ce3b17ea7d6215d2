#pragma once

#include "support/ShotWindow.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace engine::test {

// A screen size a test is run at, named for the test and its PNG files.
struct ScreenSize {
    const char* name;
    int width, height;
};

// A window of the parameter's size with a scene loaded and laid out, for tests that shoot the
// screen to be looked at; skipped where no GL window can be had.
class SceneShot : public testing::TestWithParam<ScreenSize> {
protected:
    // `prefix` starts the PNG files' names.
    SceneShot(const char* scene, const char* prefix) : _scene(scene), _prefix(prefix) {}

    void SetUp() override;
    // Draws a frame and writes it as "<prefix>_<name>_<size name>.png".
    void Shoot(const std::string& name);

    std::unique_ptr<ShotWindow> window;

private:
    const char* _scene;
    const char* _prefix;
};

}  // namespace engine::test
