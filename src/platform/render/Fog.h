#pragma once

#include "platform/core/Math.h"

#include <nlohmann/json.hpp>

namespace engine {

// The scene's linear fog: colour blends in from StartDistance to full at EndDistance,
// measured along the camera's view. Each scene load sets it from the scene file's
// "settings": {"render": {"fog": {"enabled": true, "color": "#d1bd8c", "start": 25, "end": 250}}},
// off when the file has none; code may change it afterwards.
class Fog {
public:
    static bool Enabled();
    static void SetEnabled(bool enabled);
    static engine::Color Color();
    static void SetColor(engine::Color color);
    static float StartDistance();
    static void SetStartDistance(float distance);
    static float EndDistance();
    static void SetEndDistance(float distance);

    // Engine side: the scene file's "fog" object (null: no fog). Throws SceneError on bad values.
    static void Load(const nlohmann::json& fog);
};

}  // namespace engine
