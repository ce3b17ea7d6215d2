#pragma once

#include "platform/gui/Graphic.h"

namespace engine {

class Sprite;

// A rectangle filled with its colour, or with a sprite stretched over it and tinted by the colour.
class Image final : public Graphic {
public:
    // Sprites are resources: they live for the whole run.
    Sprite* GetSprite() const { return _sprite; }
    void SetSprite(Sprite* sprite) { _sprite = sprite; }

    void DrawOn(ScreenBatch& batch, const GraphicPlacement& placement) const override;
    void Describe(Fields& f) override;

private:
    Sprite* _sprite = nullptr;
};

}  // namespace engine
