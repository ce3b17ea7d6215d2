#pragma once

#include "platform/core/Layers.h"

#include <array>

namespace engine {

// Which pairs of the 32 layers may collide (symmetric; every pair collides by default).
class CollisionMatrix {
public:
    CollisionMatrix() { Reset(); }

    void Reset() { _collides.fill(Layers::AllLayers); }
    // Out-of-range layers are ignored (and never collide).
    void Ignore(int a, int b, bool ignore);
    bool IsIgnored(int a, int b) const { return !Collides(a, b); }
    bool Collides(int a, int b) const {
        if (!Valid(a) || !Valid(b)) return false;
        return (_collides[static_cast<size_t>(a)] >> b) & 1u;
    }

    static bool Valid(int layer) { return layer >= 0 && layer < Layers::Count; }

private:
    std::array<unsigned, Layers::Count> _collides{};
};

}  // namespace engine
