#pragma once

#include "platform/core/Math.h"

#include <array>

namespace engine {

class Collider2D;
class GameObject;
class Rigidbody2D;

// One point of a solid contact, as it was when the contact began.
struct ContactPoint2D {
    Vector2 point;   // world position
    Vector2 normal;  // unit, pointing from the other collider toward the receiving one
};

// What a receiving component learns about a solid contact that began or ended.
// Names follow the usual 2D convention: `collider`/`rigidbody` are the OTHER side,
// `otherCollider`/`otherRigidbody` the receiving side (the collider of this object or
// of its body). Rigidbodies are null for colliders without one.
struct Collision2D {
    Collider2D* collider = nullptr;
    Rigidbody2D* rigidbody = nullptr;
    Collider2D* otherCollider = nullptr;
    Rigidbody2D* otherRigidbody = nullptr;
    // The other body's velocity minus the receiving body's, taken when the contact
    // began (before the solver resolved the impact); at an end, taken at the end.
    Vector2 relativeVelocity;
    // Points and normals captured when the contact began; none at an end.
    std::array<ContactPoint2D, 2> contacts{};
    int contactCount = 0;

    int ContactCount() const { return contactCount; }
    const ContactPoint2D& GetContact(int index) const { return contacts.at(static_cast<size_t>(index)); }
    GameObject* gameObject() const;  // the other collider's object
};

}  // namespace engine
