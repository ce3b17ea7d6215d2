/*
 * Turns the command line into launch options, then takes the engine from start-up to an exit
 * status. Once the arguments are parsed, the data folder is settled, a scene chosen, the engine
 * built and the scene loaded, in that order; a reported failure on the way ends the run before a
 * frame is drawn. The frame loop then passes the engine the time step of each frame until the
 * frame count is reached or a quit is requested. A screenshot is read back after the loop, while
 * the engine still exists.
 */
#include "platform/app/GameLoop.h"

#include "platform/app/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/Fields.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/core/SceneManager.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Texture.h"

#include <SDL.h>

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string_view>

namespace engine {

namespace {
// Waits out the rest of the frame at the target frame rate (60 when the platform sets the pace).
void PaceFrame(Uint64 frameStart, Uint64 frequency) {
    const int rate = Application::TargetFrameRate() > 0 ? Application::TargetFrameRate() : 60;
    const Uint64 frameTicks = frequency / static_cast<Uint64>(rate);
    const Uint64 elapsed = SDL_GetPerformanceCounter() - frameStart;
    // The comparison comes before the subtraction because ticks are unsigned and a late frame
    // would wrap round to a huge wait. With 1,000,000 ticks a second at 60 frames, a frame is
    // 16,666 ticks; 5,000 spent leave 11,666, so the wait is 11 ms, rounded down.
    if (elapsed < frameTicks) SDL_Delay(static_cast<Uint32>((frameTicks - elapsed) * 1000 / frequency));
}

enum class Parsed { Ok, NotANumber, TooLarge };

// The whole text has to be a number: "12x" and "" both give NotANumber. After "12x" `out` already
// holds 12, so it counts only when the result is Ok.
Parsed ParseInt(std::string_view text, int& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    if (end != text.data() + text.size() || ec == std::errc::invalid_argument) return Parsed::NotANumber;
    return ec == std::errc::result_out_of_range ? Parsed::TooLarge : Parsed::Ok;
}

bool NoDisplay() {
    return !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") && !std::getenv("SDL_VIDEODRIVER");
}
}  // namespace

std::optional<LaunchOptions> ParseLaunchOptions(int argc, char** argv, std::string& error) {
    LaunchOptions o;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Steps past the value it returns, so the loop does not read it as an argument of its own:
        // "--scene --headless" asks for a scene called "--headless". Null when the option comes
        // last.
        auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        if (arg == "--headless") {
            o.headless = true;
        } else if (arg == "--scene" || arg == "--screenshot" || arg == "--data-dir" || arg == "--frames" || arg == "--size") {
            const char* v = value();
            if (!v) {
                error = std::string(arg) + " needs a value";
                return std::nullopt;
            }
            if (arg == "--scene") o.scene = v;
            if (arg == "--screenshot") o.screenshot = v;
            if (arg == "--data-dir") o.dataDir = v;
            if (arg == "--frames") {
                int n = 0;
                const Parsed parsed = ParseInt(v, n);
                if (parsed == Parsed::TooLarge) {
                    error = "--frames " + std::string(v) + " is too many (at most " + std::to_string(std::numeric_limits<int>::max()) + ")";
                    return std::nullopt;
                }
                // Zero passes; the frame loop then ends before its first frame.
                if (parsed != Parsed::Ok || n < 0) {
                    error = "--frames needs a whole number of frames, not '" + std::string(v) + "'";
                    return std::nullopt;
                }
                o.frames = n;
            }
            if (arg == "--size") {
                const std::string_view s = v;
                const size_t x = s.find('x');
                // Splits at the first x: "800x600" gives 800 and 600, while "800x600x2" is refused
                // because "600x2" is not a number.
                if (x == std::string_view::npos || ParseInt(s.substr(0, x), o.width) != Parsed::Ok ||
                    ParseInt(s.substr(x + 1), o.height) != Parsed::Ok ||
                    o.width <= 0 || o.height <= 0) {
                    error = "--size needs WIDTHxHEIGHT, not '" + std::string(s) + "'";
                    return std::nullopt;
                }
            }
        } else {
            error = "unknown argument '" + std::string(arg) + "'";
            return std::nullopt;
        }
    }
    return o;
}

// Status 2 means a command line that cannot be run, 1 a failure at start or in writing the
// screenshot, 0 a finished run.
int RunGame(int argc, char** argv, const std::function<void()>& firstFrameDrawn) {
    std::string error;
    auto options = ParseLaunchOptions(argc, argv, error);
    if (!options) {
        std::fprintf(stderr, "error: %s\nusage: athlete [--scene NAME] [--headless] [--frames N] [--screenshot FILE.png] [--size WxH] [--data-dir DIR]\n",
                     error.c_str());
        return 2;
    }
    if (!options->dataDir.empty()) Paths::SetDataDir(options->dataDir);
    Paths::DataDir();  // made now, so that a folder that cannot be made is said once, at start

    std::string scene = options->scene;
    if (scene.empty()) {
        auto scenes = SceneManager::BuildScenes();
        if (scenes.empty()) {
            std::fprintf(stderr, "error: the build's scene list (scenes/scenes.json) names no scene\n");
            return 1;
        }
        scene = scenes.front();
    }

    if (!options->screenshot.empty() && options->headless) {
        std::fprintf(stderr, "error: --screenshot needs a window; drop --headless\n");
        return 2;
    }

    EngineOptions engineOptions;
    engineOptions.headless = options->headless;
    engineOptions.width = options->width;
    engineOptions.height = options->height;
    engineOptions.keepFrames = !options->screenshot.empty();
    Engine engine(engineOptions);
    RenderSystem& render = RenderSystem::Current();
    if (!options->headless && !render.HasWindow()) {
        std::fprintf(stderr, "error: cannot open a %dx%d window: %s%s\n", options->width, options->height, render.WindowError().c_str(),
                     NoDisplay() ? "; without a display, set SDL_VIDEODRIVER=offscreen or run --headless" : "");
        return 1;
    }
    try {
        SceneManager::LoadScene(scene);
    } catch (const SceneError& e) {
        std::fprintf(stderr, "error: cannot load scene '%s': %s\n", scene.c_str(), e.what());
        return 1;
    }

    // A screenshot is taken after the last frame: --frames N, or the first frame.
    std::optional<int> frames = options->frames;
    // Without a limit the loop would run until a quit, and the picture would have to wait for it.
    if (!options->screenshot.empty() && !frames) frames = 1;
    const Uint64 frequency = SDL_GetPerformanceFrequency();
    // Read after the scene has loaded, so that loading time does not count towards the first step.
    Uint64 last = SDL_GetPerformanceCounter();
    for (int frame = 0; !frames || frame < *frames; ++frame) {
        // Headless frames are not paced and take this fixed step, so the time passed to the engine
        // depends on the frame count alone: 120 frames make 2 seconds.
        float delta = 1.0f / 60.0f;
        if (!options->headless) {
            PaceFrame(last, frequency);
            // Read after the wait, so the step covers both the previous frame's work and the wait;
            // the same reading is where the next wait is measured from.
            const Uint64 now = SDL_GetPerformanceCounter();
            delta = static_cast<float>(now - last) / static_cast<float>(frequency);
            last = now;
        }
        engine.RunFrame(delta);
        if (frame == 0 && firstFrameDrawn) firstFrameDrawn();
        // Checked after the frame, so the current one is finished; a screenshot asked for is still
        // written.
        if (Application::QuitRequested()) break;
    }
    if (!options->screenshot.empty()) {
        auto picture = render.ReadFrame();
        std::string writeError;
        if (!picture || !picture->SavePng(options->screenshot, writeError)) {
            std::fprintf(stderr, "error: cannot write the screenshot %s: %s\n", options->screenshot.c_str(),
                         picture ? writeError.c_str() : "no frame was drawn");
            return 1;
        }
    }
    return 0;
}

}  // namespace engine
