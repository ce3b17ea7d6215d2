#pragma once

#include "platform/core/Math.h"
#include "platform/core/Transform.h"

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_polygon_shape.h>

#include <span>
#include <vector>

namespace engine {

// The Box2D shapes a collider builds, each mapped through the collider's placement in its
// body and carrying its share of the body's density. Degenerate pieces (too small for
// Box2D) are left out rather than handed to Box2D, which would replace them with a
// unit box.
class ColliderPieces {
public:
    struct Piece {
        bool isCircle = false;
        b2PolygonShape polygon;
        b2CircleShape circle;
        float weight = 1;
    };

    // A convex polygon of 3 to 8 points, mapped through `m`.
    bool AddPolygon(const Matrix2D& m, std::span<const Vector2> points, float weight = 1);
    // An axis-aligned box in the space of `m`.
    bool AddBox(const Matrix2D& m, Vector2 centre, Vector2 size, float weight = 1);
    // A circle whose radius is in the space of `m` (a uniform scale is assumed).
    bool AddCircle(const Matrix2D& m, Vector2 centre, float radius, float weight = 1);

    const std::vector<Piece>& Pieces() const { return _pieces; }
    void Clear() { _pieces.clear(); }

    // Lengths of the matrix's axes (the scale it applies along x and y).
    static float ScaleX(const Matrix2D& m);
    static float ScaleY(const Matrix2D& m);

private:
    std::vector<Piece> _pieces;
};

}  // namespace engine
