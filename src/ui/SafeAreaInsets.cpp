/*
 * Turns the pixel gaps between the screen edges and the safe area into canvas units; the scale
 * factor divides, so it must not be 0.
 */
#include "ui/SafeAreaInsets.h"

#include "platform/app/Screen.h"
#include "platform/core/Component.h"
#include "platform/gui/Canvas.h"

namespace game {

SafeAreaInsets SafeAreaInsets::Current(float s) {
    const float w = static_cast<float>(engine::Screen::Width()), h = static_cast<float>(engine::Screen::Height());
    const engine::Rect safe = engine::Screen::SafeArea();
    // y counts from the bottom edge: on a screen 2400 high, y 60 and height 2200 leave 140 pixels
    // at the top, 70 units at scale 2.
    return {(h - (safe.y + safe.height)) / s, safe.y / s, safe.x / s, (w - (safe.x + safe.width)) / s};
}

float SafeAreaInsets::ScaleFactorAbove(const engine::Component& component) {
    const auto* canvas = component.GetComponentInParent<engine::Canvas>();
    return canvas ? canvas->ScaleFactor() : 1.0f;
}

}  // namespace game
