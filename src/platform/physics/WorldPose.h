#pragma once

#include "platform/core/Math.h"
#include "platform/core/Transform.h"

#include <cstdint>

namespace engine {

// How a transform chain turns an object: angle in degrees (the signed sum of the chain's
// rotations, so whole turns accumulate; a mirrored parent turns its children the other way)
// and whether the chain mirrors it. Mirroring is kept out of the pose and goes into the shapes
// (Box2D bodies have no scale).
struct WorldTurn {
    float angle = 0;
    bool mirrored = false;
    // +1, or -1 when the parents mirror: a change of the local rotation turns the pose by
    // parentParity times as much.
    float parentParity = 1;

    static WorldTurn Of(const Transform& transform);
};

// Where a transform chain puts an object as a rigid pose: its turn, origin and full matrix.
struct WorldPose : WorldTurn {
    Vector2 position;
    Matrix2D matrix;  // the full local-to-world matrix

    static WorldPose Of(const Transform& transform);
    // The rigid frame of this pose (no scale, no mirror).
    Matrix2D Frame() const { return Matrix2D::TRS({position.x, position.y, 0}, angle, {1, 1, 1}); }
};

// Changes whenever a transform from `from` up to (not including) `stopAt` changes, moves
// to another parent, or the chain's parents change.
uint64_t ChainStamp(const Transform& from, const Transform* stopAt = nullptr);

// Writes a body pose into a transform: world position (z kept), and the local rotation
// turned by what the world angle lacks (so whole turns accumulate).
void WritePose(Transform& transform, Vector2 position, float angle);

}  // namespace engine
