/*
 * Maps polygons, boxes and circles into body space and stores those large enough for Box2D. AddBox
 * goes through AddPolygon, so both share its checks, and a false result means that nothing was
 * stored.
 */
#include "platform/physics/ColliderPieces.h"

#include <box2d/b2_common.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Box2D welds points closer than half a slop and needs a real area.
constexpr float MinimumEdge = b2_linearSlop;

// The sum is signed, positive for counterclockwise points, so the caller compares its absolute
// value.
float TwiceArea(const b2Vec2* p, int n) {
    float a = 0;
    for (int i = 0; i < n; ++i) a += b2Cross(p[i], p[(i + 1) % n]);
    return a;
}
}  // namespace

float ColliderPieces::ScaleX(const Matrix2D& m) { return std::sqrt(m.a * m.a + m.c * m.c); }
float ColliderPieces::ScaleY(const Matrix2D& m) { return std::sqrt(m.b * m.b + m.d * m.d); }

bool ColliderPieces::AddPolygon(const Matrix2D& m, std::span<const Vector2> points, float weight) {
    if (points.size() < 3 || points.size() > b2_maxPolygonVertices) return false;
    b2Vec2 mapped[b2_maxPolygonVertices];
    int n = 0;
    for (Vector2 p : points) {
        const Vector3 w = m.Apply({p.x, p.y, 0});
        const b2Vec2 v(w.x, w.y);
        bool distinct = true;
        // Each point is compared with all the kept ones, not just the last, so a closing point
        // that repeats the first is dropped too.
        for (int i = 0; i < n; ++i)
            if (b2DistanceSquared(v, mapped[i]) < MinimumEdge * MinimumEdge) distinct = false;
        if (distinct) mapped[n++] = v;
    }
    if (n < 3 || std::fabs(TwiceArea(mapped, n)) < 2 * MinimumEdge * MinimumEdge) return false;
    Piece piece;
    // Set computes a convex hull, so a mirroring matrix that reverses the winding needs no special
    // handling.
    piece.polygon.Set(mapped, n);
    piece.weight = weight;
    _pieces.push_back(piece);
    return true;
}

bool ColliderPieces::AddBox(const Matrix2D& m, Vector2 centre, Vector2 size, float weight) {
    const float hx = size.x * 0.5f, hy = size.y * 0.5f;
    const Vector2 corners[4] = {centre + Vector2{-hx, -hy}, centre + Vector2{hx, -hy}, centre + Vector2{hx, hy},
                                centre + Vector2{-hx, hy}};
    return AddPolygon(m, corners, weight);
}

bool ColliderPieces::AddCircle(const Matrix2D& m, Vector2 centre, float radius, float weight) {
    // The larger axis wins: radius 0.5 under a scale of 2 by 3 becomes 1.5.
    const float r = radius * std::max(ScaleX(m), ScaleY(m));
    // Written as a negation so that a NaN radius is rejected as well.
    if (!(r >= MinimumEdge)) return false;
    const Vector3 c = m.Apply({centre.x, centre.y, 0});
    Piece piece;
    piece.isCircle = true;
    piece.circle.m_p.Set(c.x, c.y);
    piece.circle.m_radius = r;
    piece.weight = weight;
    _pieces.push_back(piece);
    return true;
}

}  // namespace engine
