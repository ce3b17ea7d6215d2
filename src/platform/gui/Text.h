#pragma once

#include "platform/gui/Graphic.h"
#include "platform/render/Font.h"

#include <string>

namespace engine {

// Where a text sits in its rectangle.
enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

// A text label drawn in its rectangle with the game's font.
class Text final : public Graphic {
public:
    const std::string& GetText() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    float FontSize() const { return _fontSize; }
    void SetFontSize(float size) { _fontSize = size; }
    TextAnchor Alignment() const { return _alignment; }
    void SetAlignment(TextAnchor alignment) { _alignment = alignment; }

    void DrawOn(ScreenBatch& batch, const GraphicPlacement& placement) const override;
    void Describe(Fields& f) override;

private:
    std::string _text;
    float _fontSize = 24;  // canvas units
    TextAnchor _alignment = TextAnchor::MiddleCenter;
    mutable Font::Lines _lines;  // set again only when the text, its size or its width changes
};

}  // namespace engine
