#pragma once

#include "platform/core/Math.h"

namespace engine {

class Collider2D;
class Rigidbody2D;

// Result of a ray cast or point query; reads false when nothing was hit.
struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Rigidbody2D* rigidbody = nullptr;  // the collider's attached body, if any
    Vector2 point;                      // world point of the hit
    Vector2 normal;                     // surface normal at the hit (against the ray)
    float distance = 0;                 // from the origin along the ray
    float fraction = 0;                 // distance / cast distance

    explicit operator bool() const { return collider != nullptr; }
};

}  // namespace engine
