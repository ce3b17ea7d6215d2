#pragma once

#include "platform/core/Math.h"

#include <string>
#include <vector>

namespace engine {

// Splits a simple polygon (either winding) into convex pieces of at most `maxVertices`
// points each, counterclockwise: ear clipping, then merging neighbours across their shared
// diagonals while the result stays convex (Hertel-Mehlhorn).
class ConvexDecomposition {
public:
    using Polygon = std::vector<Vector2>;

    // Empty when the outline is not usable; `error` then says why.
    static std::vector<Polygon> Split(const Polygon& outline, int maxVertices, std::string* error = nullptr);
    // Why the outline is not a simple polygon (fewer than 3 points, no area, crossing
    // edges), or empty when it is.
    static std::string Check(const Polygon& outline);
};

}  // namespace engine
