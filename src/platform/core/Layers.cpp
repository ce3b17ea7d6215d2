/*
 * Turns layer names into indices and bit masks through one table, in which a name's position is
 * its layer number.
 */
#include "platform/core/Layers.h"

#include <array>

namespace engine {

namespace {
// Only ten of the 32 slots are filled; the rest hold empty views, so NameToLayer turns an empty
// name away before it can match slot 10.
constexpr std::array<std::string_view, Layers::Count> Names = {
    "Default", "TransparentFX", "Ignore Raycast", "Ground", "Water", "UI", "Stairs", "Player", "Player2", "Obstacle"};
}

int Layers::NameToLayer(std::string_view name) {
    if (name.empty()) return -1;
    for (int i = 0; i < Count; ++i)
        if (Names[static_cast<size_t>(i)] == name) return i;
    return -1;
}

std::string Layers::LayerToName(int layer) {
    if (layer < 0 || layer >= Count) return {};
    return std::string(Names[static_cast<size_t>(layer)]);
}

unsigned Layers::Mask(std::initializer_list<std::string_view> names) {
    unsigned mask = 0;
    // Unknown names add no bit: {"Ground", "UI"} gives 1<<3 | 1<<5 = 40.
    for (auto name : names)
        if (int layer = NameToLayer(name); layer >= 0) mask |= 1u << layer;
    return mask;
}

}  // namespace engine
