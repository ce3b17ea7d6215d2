/*
 * Reads one orientation with its optional padding from scene JSON, checking the object's shape
 * before handing each value to its own reader.
 */
#include "ui/OrientationPaddingMin.h"

#include "platform/gui/EnumField.h"

void engine::FieldCodec<game::OrientationPaddingMin>::Read(const nlohmann::json& j, game::OrientationPaddingMin& v, Fields& f) {
    // The size limit catches unknown keys: an orientation beside a misspelled "pading" makes 2
    // entries where only 1 is allowed without "padding".
    if (!j.is_object() || !j.contains("orientation") || j.size() > (j.contains("padding") ? 2u : 1u))
        f.Fail(R"(expected {"orientation": "Portrait", "padding": [x, y]})");
    using O = ScreenOrientation;
    static const std::pair<const char*, O> names[] = {{"Unknown", O::Unknown},
                                                      {"Portrait", O::Portrait},
                                                      {"PortraitUpsideDown", O::PortraitUpsideDown},
                                                      {"LandscapeLeft", O::LandscapeLeft},
                                                      {"LandscapeRight", O::LandscapeRight}};
    ReadEnumByName(j["orientation"], v.orientation, f, names);
    // Reset first, so a value that is read again without padding doesn't keep its former one.
    v.padding = {};
    if (j.contains("padding")) FieldCodec<Vector2>::Read(j["padding"], v.padding, f);
}
