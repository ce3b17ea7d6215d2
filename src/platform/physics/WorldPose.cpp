#include "platform/physics/WorldPose.h"

namespace engine {

namespace {
float SignOf(float v) { return v < 0 ? -1.0f : 1.0f; }

// Walks from the root down, so each level's rotation counts with the parity of its parents.
void Accumulate(const Transform& t, WorldTurn& turn, float& signX, float& signY) {
    if (const Transform* parent = t.Parent()) Accumulate(*parent, turn, signX, signY);
    turn.parentParity = signX * signY;
    turn.angle += turn.parentParity * t.LocalRotation();
    const Vector3 s = t.LocalScale();
    signX *= SignOf(s.x);
    signY *= SignOf(s.y);
}
}  // namespace

WorldTurn WorldTurn::Of(const Transform& transform) {
    WorldTurn turn;
    float signX = 1, signY = 1;
    Accumulate(transform, turn, signX, signY);
    // diag(1, -1) is a half turn times diag(-1, 1), and diag(-1, -1) a half turn.
    if (signY < 0) turn.angle += 180.0f;
    turn.mirrored = signX * signY < 0;
    return turn;
}

WorldPose WorldPose::Of(const Transform& transform) {
    WorldPose pose;
    static_cast<WorldTurn&>(pose) = WorldTurn::Of(transform);
    pose.matrix = transform.LocalToWorld();
    pose.position = {pose.matrix.tx, pose.matrix.ty};
    return pose;
}

uint64_t ChainStamp(const Transform& from, const Transform* stopAt) {
    uint64_t h = 1469598103934665603ull;
    for (const Transform* t = &from; t && t != stopAt; t = t->Parent()) {
        h ^= reinterpret_cast<uintptr_t>(t);
        h *= 1099511628211ull;
        h ^= t->Version();
        h *= 1099511628211ull;
    }
    return h;
}

void WritePose(Transform& transform, Vector2 position, float angle) {
    // Measured against where the chain puts the object now: a parent written just before
    // has already turned it.
    const WorldTurn current = WorldTurn::Of(transform);
    Vector3 local = transform.LocalPosition();
    if (const Transform* parent = transform.Parent()) {
        const Vector3 p = parent->InverseTransformPoint({position.x, position.y, 0});
        local.x = p.x;
        local.y = p.y;
    } else {
        local.x = position.x;
        local.y = position.y;
    }
    transform.SetLocalPosition(local);
    if (angle != current.angle) transform.SetLocalRotation(transform.LocalRotation() + current.parentParity * (angle - current.angle));
}

}  // namespace engine
