/*
 * Turns a label's text, colour, size and alignment into one DrawText call on the batch. The
 * setters only store values, which DrawOn reads afresh at each call, passing along the mutable
 * _lines so that the line layout can be kept between draws.
 */
#include "platform/gui/Text.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/gui/EnumField.h"
#include "platform/render/ScreenBatch.h"

#include <algorithm>

namespace engine {

template <>
struct FieldCodec<TextAnchor> {
    static void Read(const nlohmann::json& j, TextAnchor& v, Fields& f) {
        static const std::pair<const char*, TextAnchor> names[] = {
            {"UpperLeft", TextAnchor::UpperLeft},   {"UpperCenter", TextAnchor::UpperCenter}, {"UpperRight", TextAnchor::UpperRight},
            {"MiddleLeft", TextAnchor::MiddleLeft}, {"MiddleCenter", TextAnchor::MiddleCenter}, {"MiddleRight", TextAnchor::MiddleRight},
            {"LowerLeft", TextAnchor::LowerLeft},   {"LowerCenter", TextAnchor::LowerCenter}, {"LowerRight", TextAnchor::LowerRight}};
        ReadEnumByName(j, v, f, names);
    }
};

void Text::Describe(Fields& f) {
    Graphic::Describe(f);
    f("Text", _text);
    f("FontSize", _fontSize);
    f("Alignment", _alignment);
}
ENGINE_REGISTER_COMPONENT(Text);

void Text::DrawOn(ScreenBatch& batch, const GraphicPlacement& placement) const {
    TextStyle style;
    style.Color = DrawColor(placement.alpha);
    // Leaves before the batch is touched, so a hidden or empty label keeps its _lines as they
    // were.
    if (style.Color.a <= 0 || _text.empty()) return;
    // Canvas units become screen size here: 24 at scale 1.5 is drawn at 36.
    style.FontSize = _fontSize * placement.scale;
    // Relies on TextAnchor listing three columns per row, top row first. MiddleRight is 5, giving
    // column 2 and row 1, so Right and Middle; reordering the enum would break this.
    const int column = static_cast<int>(_alignment) % 3, row = static_cast<int>(_alignment) / 3;
    style.Horizontal = column == 0 ? HorizontalAlign::Left : column == 1 ? HorizontalAlign::Center : HorizontalAlign::Right;
    style.Vertical = row == 0 ? VerticalAlign::Top : row == 1 ? VerticalAlign::Middle : VerticalAlign::Bottom;
    // Text is set upright in the on-screen box of its rectangle.
    Vector2 min = placement.corners[0], max = placement.corners[0];
    for (const Vector2& c : placement.corners) {
        min = {std::min(min.x, c.x), std::min(min.y, c.y)};
        max = {std::max(max.x, c.x), std::max(max.y, c.y)};
    }
    batch.DrawText(_text, {min.x, min.y, max.x - min.x, max.y - min.y}, style, _lines);
}

}  // namespace engine
