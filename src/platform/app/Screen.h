#pragma once

#include "platform/core/Rect.h"

namespace engine {

enum class ScreenOrientation { Unknown, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

// Either way up.
constexpr bool IsPortrait(ScreenOrientation o) {
    return o == ScreenOrientation::Portrait || o == ScreenOrientation::PortraitUpsideDown;
}
constexpr bool IsLandscape(ScreenOrientation o) {
    return o == ScreenOrientation::LandscapeLeft || o == ScreenOrientation::LandscapeRight;
}

// The screen the game draws to, in pixels. The window code reports size and density; the
// orientation follows the aspect (taller than wide: Portrait, else LandscapeLeft) and the safe
// area is the whole screen, unless a device or a test overrides them.
class Screen {
public:
    static int Width();
    static int Height();
    static float Dpi();   // 0 when unknown
    static ScreenOrientation Orientation();
    static Rect SafeArea();   // from the lower-left corner, y up

    static void SetSize(int width, int height);
    static void SetDpi(float dpi);

    static void SetOrientationOverride(ScreenOrientation orientation);
    static void SetSafeArea(const Rect& area);
    static void ResetOverrides();
};

}  // namespace engine
