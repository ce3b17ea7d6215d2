#pragma once

#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"

namespace engine {

// Draws a sprite on its object's plane: the sprite's size in world units, placed by its
// pivot, times the transform; its texture is the sprite's, tinted by the material colour
// and Color.
class SpriteRenderer final : public Renderer {
public:
    Sprite* GetSprite() const { return _sprite; }
    void SetSprite(Sprite* sprite) { _sprite = sprite; }
    engine::Color Color() const { return _color; }
    void SetColor(engine::Color color) { _color = color; }

    Bounds WorldBounds() const override;
    void Emit(GeometryQueue& queue) const override;

    // Fields "Sprite" (resource path) and "SpriteColor", besides the renderer's.
    void Describe(Fields& f) override;

private:
    void Corners(Vector3 (&out)[4]) const;

    Sprite* _sprite = nullptr;  // resources live for the process
    engine::Color _color = engine::Color::White();
};

}  // namespace engine
