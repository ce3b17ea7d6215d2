/*
 * Splits a simple polygon into convex pieces, merging them up to a vertex limit. Split validates
 * the outline with Check, cleans it, makes it counterclockwise, cuts it into triangles by ear
 * clipping and then joins neighbours while the result stays convex. Pieces are lists of indices
 * into the one cleaned polygon, so shared edges are found by comparing integers instead of
 * coordinates. Triangulate, Convex and the merging all rely on the counterclockwise order.
 */
#include "platform/physics/ConvexDecomposition.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
using Polygon = ConvexDecomposition::Polygon;
using Indices = std::vector<int>;

// Positive when o, a, b turn left: (0, 0), (1, 0), (0, 1) gives 1. Zero means that the three
// points lie in one line.
float Cross(Vector2 o, Vector2 a, Vector2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// The sign gives the winding: a unit square is 1 counterclockwise and -1 clockwise.
float SignedArea(const Polygon& p) {
    float a = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        const Vector2 u = p[i], v = p[(i + 1) % p.size()];
        a += u.x * v.y - v.x * u.y;
    }
    return a * 0.5f;
}

// Drops repeated points and points on a straight line with their neighbours.
Polygon Cleaned(Polygon p) {
    constexpr float Epsilon = 1e-6f;
    bool changed = true;
    while (changed && p.size() >= 3) {
        changed = false;
        for (size_t i = 0; i < p.size(); ++i) {
            const Vector2 prev = p[(i + p.size() - 1) % p.size()], next = p[(i + 1) % p.size()];
            // Dividing the cross product by both edge lengths gives the sine of the corner's
            // angle, so the straightness test does not depend on the polygon's size. The floor
            // keeps the scale above zero for coinciding points.
            const float scale = std::max(Vector2::Distance(prev, p[i]) * Vector2::Distance(p[i], next), Epsilon);
            if ((p[i] - prev).SqrMagnitude() < Epsilon * Epsilon || std::fabs(Cross(prev, p[i], next)) < 1e-6f * scale) {
                p.erase(p.begin() + static_cast<long>(i));
                changed = true;
                // Removing a point gives its neighbours a new corner, so the scan starts over.
                // Fewer than three points may remain, which Check rejects.
                break;
            }
        }
    }
    return p;
}

bool SegmentsCross(Vector2 a, Vector2 b, Vector2 c, Vector2 d) {
    // The signs must differ strictly, so segments that merely touch or lie along each other do not
    // count as crossing.
    const float d1 = Cross(c, d, a), d2 = Cross(c, d, b), d3 = Cross(a, b, c), d4 = Cross(a, b, d);
    return ((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0));
}

bool InsideTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    // Needs a counterclockwise triangle. Points on the border count as inside, so a vertex lying
    // on an ear's edge blocks that ear.
    return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

// Ear clipping of a counterclockwise simple polygon.
std::vector<Indices> Triangulate(const Polygon& p) {
    std::vector<Indices> triangles;
    Indices ring(p.size());
    for (size_t i = 0; i < p.size(); ++i) ring[i] = static_cast<int>(i);
    size_t guard = 0;
    // Each pass removes one vertex or gives up, so n points end as n - 2 triangles: a quad yields
    // one ear plus the remaining three.
    while (ring.size() > 3 && guard++ < p.size() * p.size()) {
        bool clipped = false;
        for (size_t i = 0; i < ring.size(); ++i) {
            const int ia = ring[(i + ring.size() - 1) % ring.size()], ib = ring[i], ic = ring[(i + 1) % ring.size()];
            const Vector2 a = p[static_cast<size_t>(ia)], b = p[static_cast<size_t>(ib)], c = p[static_cast<size_t>(ic)];
            if (Cross(a, b, c) <= 0) continue;  // reflex
            bool empty = true;
            for (int other : ring) {
                if (other == ia || other == ib || other == ic) continue;
                if (InsideTriangle(p[static_cast<size_t>(other)], a, b, c)) {
                    empty = false;
                    break;
                }
            }
            if (!empty) continue;
            triangles.push_back({ia, ib, ic});
            ring.erase(ring.begin() + static_cast<long>(i));
            clipped = true;
            break;
        }
        // With no ear left to cut, the triangles found so far are thrown away, and Split reports
        // the empty result as an error.
        if (!clipped) return {};
    }
    if (ring.size() == 3) triangles.push_back(ring);
    return triangles;
}

bool Convex(const Polygon& p, const Indices& piece) {
    const size_t n = piece.size();
    for (size_t i = 0; i < n; ++i) {
        const Vector2 a = p[static_cast<size_t>(piece[i])], b = p[static_cast<size_t>(piece[(i + 1) % n])],
                      c = p[static_cast<size_t>(piece[(i + 2) % n])];
        // The small tolerance lets nearly straight corners through, which would otherwise block
        // merges through rounding alone.
        if (Cross(a, b, c) < -1e-7f) return false;
    }
    return true;
}

// Joins two pieces that share the edge (u, v) of `a` (and (v, u) of `b`).
Indices Joined(const Indices& a, const Indices& b, size_t edgeInA, size_t edgeInB) {
    // For a = {0, 1, 2} and b = {0, 2, 3} the shared edge is (2, 0), at index 2 in a and 0 in b.
    // The walk takes 0, 1, 2 from a and then 3 from b, giving {0, 1, 2, 3}.
    Indices out;
    const size_t na = a.size(), nb = b.size();
    // Walk a from v round to u, then b from u's successor round to v's predecessor.
    for (size_t k = 0; k < na; ++k) out.push_back(a[(edgeInA + 1 + k) % na]);
    for (size_t k = 2; k < nb; ++k) out.push_back(b[(edgeInB + k) % nb]);
    return out;
}

bool TryMergeOnce(const Polygon& p, std::vector<Indices>& pieces, int maxVertices) {
    for (size_t i = 0; i < pieces.size(); ++i) {
        for (size_t j = i + 1; j < pieces.size(); ++j) {
            const Indices& a = pieces[i];
            const Indices& b = pieces[j];
            // The two shared vertices are counted once in the result, so two triangles make 3 + 3
            // - 2 = 4.
            if (static_cast<int>(a.size() + b.size()) - 2 > maxVertices) continue;
            for (size_t ea = 0; ea < a.size(); ++ea) {
                const int u = a[ea], v = a[(ea + 1) % a.size()];
                for (size_t eb = 0; eb < b.size(); ++eb) {
                    // Both pieces wind the same way, so their common edge runs in opposite
                    // directions.
                    if (b[eb] != v || b[(eb + 1) % b.size()] != u) continue;
                    Indices joined = Joined(a, b, ea, eb);
                    if (!Convex(p, joined)) continue;
                    pieces[i] = std::move(joined);
                    // As j is greater than i, erasing it leaves the merged piece in place. The
                    // references a and b are stale from here on, hence the immediate return.
                    pieces.erase(pieces.begin() + static_cast<long>(j));
                    return true;
                }
            }
        }
    }
    return false;
}
}  // namespace

std::string ConvexDecomposition::Check(const Polygon& outline) {
    const Polygon p = Cleaned(outline);
    if (p.size() < 3) return "a polygon needs at least 3 points that are not in one line";
    // A symmetric bow tie such as (0, 0), (1, 1), (1, 0), (0, 1) also sums to zero, so it gets
    // this message and not the one about crossing edges.
    if (std::fabs(SignedArea(p)) < 1e-8f) return "the polygon has no area";
    for (size_t i = 0; i < p.size(); ++i)
        for (size_t j = i + 1; j < p.size(); ++j) {
            const size_t i2 = (i + 1) % p.size(), j2 = (j + 1) % p.size();
            if (i2 == j || j2 == i) continue;  // neighbours share a point
            if (SegmentsCross(p[i], p[i2], p[j], p[j2])) return "the polygon's edges cross each other";
        }
    return {};
}

std::vector<Polygon> ConvexDecomposition::Split(const Polygon& outline, int maxVertices, std::string* error) {
    if (std::string why = Check(outline); !why.empty()) {
        if (error) *error = why;
        return {};
    }
    Polygon p = Cleaned(outline);
    // Ear clipping takes left turns as convex corners, so a clockwise outline has to be reversed
    // first.
    if (SignedArea(p) < 0) std::reverse(p.begin(), p.end());
    std::vector<Indices> pieces = Triangulate(p);
    if (pieces.empty()) {
        if (error) *error = "the polygon could not be split (it touches itself)";
        return {};
    }
    // Each merge removes one piece, so the loop ends. A limit below 4 allows no merge and leaves
    // plain triangles.
    while (TryMergeOnce(p, pieces, maxVertices)) {
    }
    std::vector<Polygon> out;
    for (const Indices& piece : pieces) {
        Polygon poly;
        for (int i : piece) poly.push_back(p[static_cast<size_t>(i)]);
        out.push_back(std::move(poly));
    }
    return out;
}

}  // namespace engine
