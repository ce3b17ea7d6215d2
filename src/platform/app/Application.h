#pragma once

#include <functional>
#include <string>

namespace engine {

// Process-wide application services.
class Application {
public:
    static const std::string& Version();

    // Asks the frame loop to end after the current frame.
    static void Quit();
    static bool QuitRequested();
    static void CancelQuit();

    // Opens an http:// or https:// address in the system's browser; anything else (other schemes,
    // no host, spaces or control characters) is refused. Returns whether it was handed on.
    static bool OpenURL(const std::string& url);
    // Replaces what opens accepted addresses (tests: nothing really opens). An empty opener
    // restores the system one. Returns the previous opener.
    using UrlOpener = std::function<bool(const std::string& url)>;
    static UrlOpener SetUrlOpener(UrlOpener opener);

    // Frames per second the frame loop aims at; -1, the start value, leaves the pace to the platform.
    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);
};

}  // namespace engine
