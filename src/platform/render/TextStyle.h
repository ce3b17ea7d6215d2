#pragma once

#include "platform/core/Math.h"

namespace engine {

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

// How a text is set in its rectangle. Lines break at "\n" and, with Wrap, between words
// that would pass the rectangle's width; text may run out of the rectangle's height.
struct TextStyle {
    float FontSize = 24;  // em size in pixels
    HorizontalAlign Horizontal = HorizontalAlign::Left;
    VerticalAlign Vertical = VerticalAlign::Top;
    engine::Color Color = engine::Color::White();
    bool Wrap = true;
};

}  // namespace engine
