/*
 * Converts a sprite's pixel rectangle to texture coordinates and makes whole-texture sprites from
 * resource paths.
 */
#include "platform/render/Sprite.h"

namespace engine {

// A zero, negative or NaN pixelsPerUnit becomes 100, so Size never divides by zero.
Sprite::Sprite(Texture* texture, Rect pixelRect, Vector2 pivot, float pixelsPerUnit)
    : _texture(texture), _pixelRect(pixelRect), _pivot(pivot), _pixelsPerUnit(pixelsPerUnit > 0 ? pixelsPerUnit : 100) {}

Rect Sprite::UV() const {
    const Texture* t = _texture.Get();
    if (!t) return {0, 0, 1, 1};
    const float w = static_cast<float>(t->Width()), h = static_cast<float>(t->Height());
    // A rectangle at x 64, 32 wide, in a texture 256 wide gives x 0.25 and width 0.125.
    return {_pixelRect.x / w, _pixelRect.y / h, _pixelRect.width / w, _pixelRect.height / h};
}

std::unique_ptr<Sprite> ResourceLoader<Sprite>::Load(const std::string& path) {
    Texture* texture = Resources::Load<Texture>(path);
    if (!texture) return nullptr;
    return std::make_unique<Sprite>(texture, Rect(0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())));
}

void FieldCodec<Sprite*>::Read(const nlohmann::json& j, Sprite*& v, Fields& f) { ReadImageField(j, v, f, "sprite"); }

}  // namespace engine
