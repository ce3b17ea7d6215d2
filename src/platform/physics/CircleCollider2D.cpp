/*
 * Supplies a single round piece to the base class, which turns it into a fixture; a new radius
 * rebuilds that fixture at once if the collider has a body.
 */
#include "platform/physics/CircleCollider2D.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Fields.h"
#include "platform/physics/ColliderPieces.h"

namespace engine {

void CircleCollider2D::SetRadius(float radius) {
    _radius = radius;
    ShapeChanged();
}

void CircleCollider2D::Describe(Fields& f) {
    Collider2D::Describe(f);
    f("radius", _radius);
}

void CircleCollider2D::BuildPieces(const Matrix2D& toBody, ColliderPieces& out) const {
    out.AddCircle(toBody, Offset(), _radius);
}

ENGINE_REGISTER_COMPONENT(CircleCollider2D);

}  // namespace engine
