/*
 * Builds a capsule from a box with a circle at each end, or from one circle when there is no
 * length between the ends. Size and direction changes are stored first and then announced through
 * ShapeChanged.
 */
#include "platform/physics/CapsuleCollider2D.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/physics/ColliderPieces.h"

#include <box2d/b2_common.h>

#include <algorithm>
#include <cmath>

namespace engine {

void CapsuleCollider2D::SetSize(Vector2 size) {
    _size = size;
    ShapeChanged();
}

void CapsuleCollider2D::SetDirection(CapsuleDirection2D direction) {
    _direction = direction;
    ShapeChanged();
}

void CapsuleCollider2D::Describe(Fields& f) {
    Collider2D::Describe(f);
    f("size", _size)("direction", _direction);
}

void CapsuleCollider2D::BuildPieces(const Matrix2D& toBody, ColliderPieces& out) const {
    // Scale the capsule's size first, then place it with the rigid (and mirroring) rest of
    // the matrix, so a stretched capsule keeps round ends.
    const float sx = ColliderPieces::ScaleX(toBody), sy = ColliderPieces::ScaleY(toBody);
    // A collapsed axis yields no pieces, and returning here keeps the divisions below from
    // dividing by zero.
    if (sx <= 0 || sy <= 0) return;
    Matrix2D rigid = toBody;
    rigid.a /= sx;
    rigid.c /= sx;
    rigid.b /= sy;
    rigid.d /= sy;
    // The scale has been divided out of the matrix, so the offset must carry it.
    const Vector2 centre{Offset().x * sx, Offset().y * sy};
    const Vector2 size{std::fabs(_size.x) * sx, std::fabs(_size.y) * sy};
    const bool vertical = _direction == CapsuleDirection2D::Vertical;
    const float radius = (vertical ? size.x : size.y) * 0.5f;
    // Half the distance between the end circles' centres. A vertical 1 by 2 capsule at scale 1 has
    // radius 0.5 and half length 0.5: a 1 by 1 box with circles 0.5 above and below the centre.
    const float halfLength = (vertical ? size.y : size.x) * 0.5f - radius;
    // Also catches negative values: a vertical 2 by 1 capsule gives -0.5 and becomes a circle of
    // radius 1.
    if (halfLength < b2_linearSlop) {
        out.AddCircle(rigid, centre, radius);
        return;
    }
    const Vector2 axis = vertical ? Vector2{0, halfLength} : Vector2{halfLength, 0};
    out.AddBox(rigid, centre, vertical ? Vector2{size.x, 2 * halfLength} : Vector2{2 * halfLength, size.y});
    out.AddCircle(rigid, centre + axis, radius, 0.5f);
    out.AddCircle(rigid, centre - axis, radius, 0.5f);
}

void FieldCodec<CapsuleDirection2D>::Read(const nlohmann::json& j, CapsuleDirection2D& v, Fields& f) {
    if (j == "Vertical" || j == 0) v = CapsuleDirection2D::Vertical;
    else if (j == "Horizontal" || j == 1) v = CapsuleDirection2D::Horizontal;
    else f.Fail("expected \"Vertical\" or \"Horizontal\"");
}

ENGINE_REGISTER_COMPONENT(CapsuleCollider2D);

}  // namespace engine
