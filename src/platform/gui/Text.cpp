#include "platform/gui/Text.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/gui/EnumField.h"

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

}  // namespace engine
