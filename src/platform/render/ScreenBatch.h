#pragma once

#include "platform/core/Math.h"
#include "platform/core/Rect.h"
#include "platform/render/Font.h"
#include "platform/render/GeometryQueue.h"
#include "platform/render/TextStyle.h"

#include <string_view>

namespace engine {

class Sprite;
class Texture;

// Drawing on the screen, in pixels from the lower-left corner with y up, over the world
// and its post-processing. What is drawn later lies on top.
class ScreenBatch {
public:
    ScreenBatch(GeometryQueue& queue, Font* font) : _queue(queue), _font(font) {}

    // A plain rectangle.
    void DrawQuad(const Rect& rect, const Color& color);
    // `uv`: the part of the texture, in texture coordinates (0..1, lower-left origin).
    void DrawQuad(const Rect& rect, const Texture* texture, const Rect& uv, const Color& color);
    // Corners in order lower-left, upper-left, upper-right, lower-right (rotated or skewed rectangles).
    void DrawQuad(const Vector2 (&corners)[4], const Texture* texture, const Rect& uv, const Color& color);
    // The sprite stretched over the rectangle.
    void DrawSprite(const Rect& rect, const Sprite& sprite, const Color& color);
    // UTF-8 text set in the rectangle with the game's font.
    void DrawText(std::string_view utf8, const Rect& rect, const TextStyle& style);
    // The same for a text drawn frame after frame, its line breaks kept in `lines`.
    void DrawText(std::string_view utf8, const Rect& rect, const TextStyle& style, Font::Lines& lines);

private:
    GeometryQueue& _queue;
    Font* _font;
};

// Something that draws on the screen each frame (a canvas). Layers draw in ascending
// ScreenOrder, equal orders in the order they were added. Register with
// RenderSystem::AddScreenLayer; headless runs never call DrawScreen.
class ScreenLayer {
public:
    virtual ~ScreenLayer() = default;
    virtual int ScreenOrder() const { return 0; }
    virtual void DrawScreen(ScreenBatch& batch) = 0;
};

}  // namespace engine
