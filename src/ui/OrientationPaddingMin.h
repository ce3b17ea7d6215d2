#pragma once

#include "platform/app/Screen.h"
#include "platform/core/Fields.h"
#include "platform/core/Math.h"

namespace game {

// A per-orientation value of UIMoveToSafeArea, written in a scene file as
// {"orientation": "LandscapeLeft", "padding": [0, 120]} (padding may be left out: (0, 0)).
struct OrientationPaddingMin {
    engine::ScreenOrientation orientation = engine::ScreenOrientation::Unknown;
    engine::Vector2 padding;
};

}  // namespace game

template <>
struct engine::FieldCodec<game::OrientationPaddingMin> {
    static void Read(const nlohmann::json& j, game::OrientationPaddingMin& v, Fields& f);
};
