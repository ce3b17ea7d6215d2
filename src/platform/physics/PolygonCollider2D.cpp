/*
 * Cuts an outline into convex pieces when the points are set or described, and keeps the result so
 * that building shapes only shifts and hands over ready pieces. Split must therefore run after a
 * change to the points and before ShapeChanged.
 */
#include "platform/physics/PolygonCollider2D.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/ColliderPieces.h"
#include "platform/physics/ConvexDecomposition.h"

#include <box2d/b2_settings.h>

namespace engine {

bool PolygonCollider2D::Split(std::string* error) {
    _pieces.clear();
    // No outline is a valid state, told apart from a failed split, which also leaves no pieces.
    if (_points.empty()) return true;
    _pieces = ConvexDecomposition::Split(_points, b2_maxPolygonVertices, error);
    return !_pieces.empty();
}

void PolygonCollider2D::SetPoints(std::vector<Vector2> points) {
    _points = std::move(points);
    std::string error;
    if (!Split(&error)) Log::Error("PolygonCollider2D on '" + gameObject().Name() + "': " + error);
    ShapeChanged();
}

void PolygonCollider2D::Describe(Fields& f) {
    Collider2D::Describe(f);
    f("points", _points);
    std::string error;
    if (!Split(&error)) f.Fail("points: " + error);
}

void PolygonCollider2D::BuildPieces(const Matrix2D& toBody, ColliderPieces& out) const {
    std::vector<Vector2> moved;
    for (const auto& piece : _pieces) {
        moved.clear();
        // The offset is added in object space, before toBody applies.
        for (Vector2 p : piece) moved.push_back(p + Offset());
        out.AddPolygon(toBody, moved);
    }
}

ENGINE_REGISTER_COMPONENT(PolygonCollider2D);

}  // namespace engine
