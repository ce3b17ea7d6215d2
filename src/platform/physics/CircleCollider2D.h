#pragma once

#include "platform/physics/Collider2D.h"

namespace engine {

// A circle centred on the offset; its radius grows with the larger of the object's x and
// y scale. Scene field: "radius" (default 0.5).
class CircleCollider2D final : public Collider2D {
public:
    float Radius() const { return _radius; }
    void SetRadius(float radius);

    void Describe(Fields& fields) override;

protected:
    void BuildPieces(const Matrix2D& toBody, ColliderPieces& out) const override;

private:
    float _radius = 0.5f;
};

}  // namespace engine
