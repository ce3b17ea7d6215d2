#pragma once

#include "platform/core/Fields.h"
#include "platform/physics/Collider2D.h"

namespace engine {

enum class CapsuleDirection2D { Vertical = 0, Horizontal = 1 };

// A capsule centred on the offset: `size` is its full width and height; the rounded ends
// lie along the direction (a vertical capsule has radius width / 2). Built as a box
// between the end centres plus two circles at half density (exact mass, true normals); a
// capsule no longer than it is wide is a circle. It touches and reports as one collider.
// Scene fields: "size" ([w, h], default [0.5, 1]), "direction" ("Vertical" or "Horizontal").
class CapsuleCollider2D final : public Collider2D {
public:
    Vector2 Size() const { return _size; }
    void SetSize(Vector2 size);
    CapsuleDirection2D Direction() const { return _direction; }
    void SetDirection(CapsuleDirection2D direction);

    void Describe(Fields& fields) override;

protected:
    void BuildPieces(const Matrix2D& toBody, ColliderPieces& out) const override;

private:
    Vector2 _size{0.5f, 1};
    CapsuleDirection2D _direction = CapsuleDirection2D::Vertical;
};

template <>
struct FieldCodec<CapsuleDirection2D> {
    static void Read(const nlohmann::json& j, CapsuleDirection2D& v, Fields& f);
};

}  // namespace engine
