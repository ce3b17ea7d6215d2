#pragma once

namespace engine {
class Component;
}

namespace game {

// How far the screen's safe area lies inside each screen edge, in canvas units.
struct SafeAreaInsets {
    float top = 0, bottom = 0, left = 0, right = 0;

    // For the current screen, with `scaleFactor` pixels per canvas unit.
    static SafeAreaInsets Current(float scaleFactor);
    // The scale factor of the canvas at or above `component`'s object; 1 without a canvas.
    static float ScaleFactorAbove(const engine::Component& component);
};

}  // namespace game
