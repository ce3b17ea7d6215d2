#pragma once

#include "platform/physics/Collider2D.h"

namespace engine {

// A rectangle centred on the offset. Scene field: "size" ([w, h], default [1, 1]).
class BoxCollider2D final : public Collider2D {
public:
    Vector2 Size() const { return _size; }
    void SetSize(Vector2 size);

    void Describe(Fields& fields) override;

protected:
    void BuildPieces(const Matrix2D& toBody, ColliderPieces& out) const override;

private:
    Vector2 _size{1, 1};
};

}  // namespace engine
