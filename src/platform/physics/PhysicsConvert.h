#pragma once

#include "platform/core/Math.h"

#include <box2d/b2_fixture.h>
#include <box2d/b2_math.h>

namespace engine {

class Collider2D;

// Conversions at the boundary between the engine's types and Box2D's.
inline b2Vec2 ToB2(Vector2 v) { return {v.x, v.y}; }
inline Vector2 FromB2(const b2Vec2& v) { return {v.x, v.y}; }
inline Collider2D* ColliderOf(const b2Fixture* fixture) {
    return fixture ? reinterpret_cast<Collider2D*>(const_cast<b2Fixture*>(fixture)->GetUserData().pointer) : nullptr;
}

}  // namespace engine
