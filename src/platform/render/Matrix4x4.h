#pragma once

#include "platform/core/Math.h"

namespace engine {

// A column-major 4 x 4 matrix, as GL takes it.
struct Matrix4x4 {
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    float& operator()(int row, int column) { return m[column * 4 + row]; }
    float operator()(int row, int column) const { return m[column * 4 + row]; }

    Matrix4x4 operator*(const Matrix4x4& o) const {
        Matrix4x4 r;
        for (int row = 0; row < 4; ++row)
            for (int col = 0; col < 4; ++col) {
                float s = 0;
                for (int k = 0; k < 4; ++k) s += (*this)(row, k) * o(k, col);
                r(row, col) = s;
            }
        return r;
    }
    // The point through the matrix, with the perspective divide.
    Vector3 MultiplyPoint(Vector3 p) const {
        const auto& a = *this;
        const float w = a(3, 0) * p.x + a(3, 1) * p.y + a(3, 2) * p.z + a(3, 3);
        return Vector3{a(0, 0) * p.x + a(0, 1) * p.y + a(0, 2) * p.z + a(0, 3),
                       a(1, 0) * p.x + a(1, 1) * p.y + a(1, 2) * p.z + a(1, 3),
                       a(2, 0) * p.x + a(2, 1) * p.y + a(2, 2) * p.z + a(2, 3)} / w;
    }

    // Pixels from the lower-left corner to clip space.
    static Matrix4x4 Ortho(float width, float height) {
        Matrix4x4 r;
        r(0, 0) = 2 / width;
        r(1, 1) = 2 / height;
        r(2, 2) = -1;
        r(0, 3) = -1;
        r(1, 3) = -1;
        return r;
    }
};

}  // namespace engine
