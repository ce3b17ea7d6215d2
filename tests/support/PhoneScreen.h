#pragma once

#include "platform/app/Screen.h"

namespace engine::test {

// A phone of 2340 x 1080 pixels with a 30-pixel cut-out: at the top in portrait, at the
// left in landscape.
struct PhoneScreen {
    static void Portrait() {
        Screen::SetSize(1080, 2340);
        Screen::SetSafeArea(Rect(0, 0, 1080, 2310));
    }
    static void Landscape() {
        Screen::SetSize(2340, 1080);
        Screen::SetSafeArea(Rect(30, 0, 2310, 1080));
    }
};

}  // namespace engine::test
