/*
 * Keeps process-wide application state: the quit request, the target frame rate and the
 * replaceable URL opener. Quit only sets a flag, which stays set until CancelQuit. OpenURL checks
 * the address before either opener sees it.
 */
#include "platform/app/Application.h"

#include "platform/core/Log.h"

#include <SDL.h>

#include <string_view>

namespace engine {

namespace {

constexpr const char* VersionText = "1.0.0";
constexpr int PlatformFrameRate = -1;

struct State {
    bool quitRequested = false;
    int targetFrameRate = PlatformFrameRate;
    Application::UrlOpener opener;
};

// Built on first use, so it is ready even when called while other static objects are being
// initialized.
State& TheState() {
    static State state;
    return state;
}

// SDL hands the address to the system's opener directly (no shell is involved).
bool OpenInSystemBrowser(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    Log::Warning("Could not open " + url + ": " + SDL_GetError());
    return false;
}

// Only `text` is lowered, and only in ASCII, so `prefix` must be given in lower case.
bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        const char c = text[i];
        if ((c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c) != prefix[i]) return false;
    }
    return true;
}

bool IsWebAddress(std::string_view url) {
    size_t host = 0;
    if (StartsWithIgnoringCase(url, "http://")) host = 7;
    else if (StartsWithIgnoringCase(url, "https://")) host = 8;
    else return false;
    if (host == url.size() || url[host] == '/' || url[host] == '?' || url[host] == '#') return false;
    // Unsigned, because with a signed char bytes from 0x80 up would be negative and count as
    // control characters.
    for (const unsigned char c : url)
        if (c <= ' ' || c == 0x7f) return false;
    return true;
}

// The address as it can go into a log line: control characters shown as '?', at most 200 bytes.
std::string Printable(std::string_view url) {
    std::string text(url.substr(0, 200));
    for (char& c : text)
        if (static_cast<unsigned char>(c) < ' ' || c == 0x7f) c = '?';
    return text;
}

}  // namespace

const std::string& Application::Version() {
    static const std::string version = VersionText;
    return version;
}

void Application::Quit() { TheState().quitRequested = true; }
bool Application::QuitRequested() { return TheState().quitRequested; }
void Application::CancelQuit() { TheState().quitRequested = false; }

bool Application::OpenURL(const std::string& url) {
    if (!IsWebAddress(url)) {
        Log::Warning("Not opening \"" + Printable(url) + "\": only http and https addresses are opened");
        return false;
    }
    const UrlOpener& opener = TheState().opener;
    return opener ? opener(url) : OpenInSystemBrowser(url);
}

// Hands back the previous opener so that a caller can restore it; an empty one selects the system
// browser.
Application::UrlOpener Application::SetUrlOpener(UrlOpener opener) {
    UrlOpener previous = std::move(TheState().opener);
    TheState().opener = std::move(opener);
    return previous;
}

int Application::TargetFrameRate() { return TheState().targetFrameRate; }

// Zero and negative rates are all stored as PlatformFrameRate, so TargetFrameRate never returns 0.
void Application::SetTargetFrameRate(int framesPerSecond) {
    TheState().targetFrameRate = framesPerSecond > 0 ? framesPerSecond : PlatformFrameRate;
}

}  // namespace engine
