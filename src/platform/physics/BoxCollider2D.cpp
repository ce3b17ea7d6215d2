/*
 * Holds a rectangle's size and contributes it to the body as a single box piece, placed by the
 * collider's offset and the matrix.
 */
#include "platform/physics/BoxCollider2D.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Fields.h"
#include "platform/physics/ColliderPieces.h"

namespace engine {

// The new size is stored before ShapeChanged is called.
void BoxCollider2D::SetSize(Vector2 size) {
    _size = size;
    ShapeChanged();
}

void BoxCollider2D::Describe(Fields& f) {
    Collider2D::Describe(f);
    f("size", _size);
}

void BoxCollider2D::BuildPieces(const Matrix2D& toBody, ColliderPieces& out) const { out.AddBox(toBody, Offset(), _size); }

ENGINE_REGISTER_COMPONENT(BoxCollider2D);

}  // namespace engine
