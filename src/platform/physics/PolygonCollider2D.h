#pragma once

#include "platform/physics/Collider2D.h"

#include <vector>

namespace engine {

// Any simple polygon (no crossing edges, either winding), in the object's space around the
// offset. Split into convex pieces of at most 8 points that touch and report as one
// collider. No points: no shape. Scene field: "points" ([[x, y], ...]); a file whose
// outline is not a simple polygon fails to load.
class PolygonCollider2D final : public Collider2D {
public:
    const std::vector<Vector2>& Points() const { return _points; }
    // An outline that is not a simple polygon logs an error and leaves no shape.
    void SetPoints(std::vector<Vector2> points);
    int PieceCount() const { return static_cast<int>(_pieces.size()); }

    void Describe(Fields& fields) override;

protected:
    void BuildPieces(const Matrix2D& toBody, ColliderPieces& out) const override;

private:
    bool Split(std::string* error);

    std::vector<Vector2> _points;
    std::vector<std::vector<Vector2>> _pieces;
};

}  // namespace engine
