#pragma once

#include <functional>
#include <optional>
#include <string>

namespace engine {

// Command line of the game binary.
struct LaunchOptions {
    std::string scene;              // --scene NAME; empty: the build's first scene
    bool headless = false;          // --headless
    std::optional<int> frames;      // --frames N: stop after N frames
    std::string screenshot;         // --screenshot FILE.png: write the last frame
    int width = 1280, height = 720; // --size WxH
    std::string dataDir;            // --data-dir DIR: where preferences and records live
};

// Parses the arguments; on a bad one, returns nothing and sets `error`.
std::optional<LaunchOptions> ParseLaunchOptions(int argc, char** argv, std::string& error);

// Runs the game; returns the process exit status. `firstFrameDrawn`, when given, is called
// once the first frame is drawn (the start-up benchmark times it).
int RunGame(int argc, char** argv, const std::function<void()>& firstFrameDrawn = {});

}  // namespace engine
