/*
 * Turns rectangles, sprites and text into geometry in a queue it borrows. The quad and sprite
 * calls all end in the four-corner overload, which sets the texture and adds the vertices, while
 * text goes to the font's layout.
 */
#include "platform/render/ScreenBatch.h"

#include "platform/render/Font.h"
#include "platform/render/Sprite.h"

namespace engine {

void ScreenBatch::DrawQuad(const Rect& rect, const Color& color) { DrawQuad(rect, nullptr, Rect(0, 0, 1, 1), color); }

void ScreenBatch::DrawQuad(const Rect& rect, const Texture* texture, const Rect& uv, const Color& color) {
    const Vector2 corners[4] = {
        {rect.x, rect.y}, {rect.x, rect.y + rect.height}, {rect.x + rect.width, rect.y + rect.height}, {rect.x + rect.width, rect.y}};
    DrawQuad(corners, texture, uv, color);
}

void ScreenBatch::DrawQuad(const Vector2 (&c)[4], const Texture* texture, const Rect& uv, const Color& color) {
    const std::uint32_t rgba = GeometryQueue::Pack(color);
    _queue.SetState(texture);
    // Positions and texture coordinates go round in the same order, or the picture would be
    // mirrored or twisted. With uv (0.5, 0, 0.5, 1), c[0] gets (0.5, 0) and c[2] gets (1, 1).
    _queue.AddQuad({c[0].x, c[0].y, 0, uv.x, uv.y, rgba}, {c[1].x, c[1].y, 0, uv.x, uv.y + uv.height, rgba},
                   {c[2].x, c[2].y, 0, uv.x + uv.width, uv.y + uv.height, rgba}, {c[3].x, c[3].y, 0, uv.x + uv.width, uv.y, rgba});
}

void ScreenBatch::DrawSprite(const Rect& rect, const Sprite& sprite, const Color& color) {
    DrawQuad(rect, sprite.GetTexture(), sprite.UV(), color);
}

void ScreenBatch::DrawText(std::string_view utf8, const Rect& rect, const TextStyle& style) {
    if (_font && !utf8.empty()) _font->Layout(utf8, rect, style, _queue);
}

void ScreenBatch::DrawText(std::string_view utf8, const Rect& rect, const TextStyle& style, Font::Lines& lines) {
    // When skipped for want of a font or text, `lines` keeps what it held.
    if (_font && !utf8.empty()) _font->Layout(utf8, rect, style, _queue, lines);
}

}  // namespace engine
