/*
 * Draws one quad over the placement's corners in the graphic's colour, textured when the sprite
 * has a texture and plain otherwise; a colour with no alpha left draws nothing.
 */
#include "platform/gui/Image.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/render/ScreenBatch.h"
#include "platform/render/Sprite.h"

namespace engine {

void Image::Describe(Fields& f) {
    Graphic::Describe(f);
    f("Sprite", _sprite);
}
ENGINE_REGISTER_COMPONENT(Image);

void Image::DrawOn(ScreenBatch& batch, const GraphicPlacement& placement) const {
    const engine::Color color = DrawColor(placement.alpha);
    if (color.a <= 0) return;
    if (_sprite && _sprite->GetTexture()) batch.DrawQuad(placement.corners, _sprite->GetTexture(), _sprite->UV(), color);
    else batch.DrawQuad(placement.corners, nullptr, {0, 0, 1, 1}, color);
}

}  // namespace engine
