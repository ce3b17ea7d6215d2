/*
 * Keeps one process-wide record of the screen, which the setters write and the getters read.
 * Orientation and safe area are worked out from the current size at each call while no override is
 * set, so a resize changes them at once.
 */
#include "platform/app/Screen.h"

#include <algorithm>
#include <optional>

namespace engine {

namespace {

struct State {
    int width = 1280, height = 720;   // until the window reports its size
    float dpi = 0;
    std::optional<ScreenOrientation> orientation;
    std::optional<Rect> safeArea;
};

State& TheState() {
    static State state;
    return state;
}

}  // namespace

int Screen::Width() { return TheState().width; }
int Screen::Height() { return TheState().height; }
float Screen::Dpi() { return TheState().dpi; }

ScreenOrientation Screen::Orientation() {
    const State& s = TheState();
    if (s.orientation) return *s.orientation;
    // A square screen, such as 500x500, counts as landscape.
    return s.height > s.width ? ScreenOrientation::Portrait : ScreenOrientation::LandscapeLeft;
}

Rect Screen::SafeArea() {
    const State& s = TheState();
    return s.safeArea.value_or(Rect(0, 0, static_cast<float>(s.width), static_cast<float>(s.height)));
}

void Screen::SetSize(int width, int height) {
    // A negative size is stored as 0.
    TheState().width = std::max(width, 0);
    TheState().height = std::max(height, 0);
}

void Screen::SetDpi(float dpi) { TheState().dpi = std::max(dpi, 0.0f); }

void Screen::SetOrientationOverride(ScreenOrientation orientation) { TheState().orientation = orientation; }
void Screen::SetSafeArea(const Rect& area) { TheState().safeArea = area; }

// Only the overrides go; size and density keep their last reported values.
void Screen::ResetOverrides() {
    TheState().orientation.reset();
    TheState().safeArea.reset();
}

}  // namespace engine
