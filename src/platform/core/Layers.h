#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

// The project's named layers (up to 32): "Default" 0, "TransparentFX" 1, "Ignore Raycast" 2,
// "Ground" 3, "Water" 4, "UI" 5, "Stairs" 6, "Player" 7, "Player2" 8, "Obstacle" 9.
class Layers {
public:
    static constexpr int Count = 32;

    // -1 for an unknown name.
    static int NameToLayer(std::string_view name);
    // Empty for an unnamed layer.
    static std::string LayerToName(int layer);
    static unsigned Mask(std::initializer_list<std::string_view> names);
    static constexpr unsigned AllLayers = ~0u;
};

}  // namespace engine
