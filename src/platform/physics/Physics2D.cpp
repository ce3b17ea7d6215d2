/*
 * Forwards each call to the current PhysicsWorld and holds no state of its own. Without a world,
 * the gravity and iteration getters fall back to PhysicsWorld's default constants, setters do
 * nothing and queries find nothing. A setting written before a world exists is therefore lost, not
 * kept for later. Limits on the values, such as raising iteration counts to at least 1, are
 * applied by the world.
 */
#include "platform/physics/Physics2D.h"

#include "platform/physics/PhysicsWorld.h"

namespace engine {

Vector2 Physics2D::Gravity() {
    auto* w = PhysicsWorld::Current();
    return w ? w->Gravity() : Vector2{0, PhysicsWorld::DefaultGravityY};
}

void Physics2D::SetGravity(Vector2 gravity) {
    if (auto* w = PhysicsWorld::Current()) w->SetGravity(gravity);
}

Vector3 Physics2D::Gravity3D() {
    auto* w = PhysicsWorld::Current();
    return w ? w->Gravity3D() : Vector3{0, PhysicsWorld::DefaultGravityY, 0};
}

void Physics2D::SetGravity3D(Vector3 gravity) {
    if (auto* w = PhysicsWorld::Current()) w->SetGravity3D(gravity);
}

int Physics2D::VelocityIterations() {
    auto* w = PhysicsWorld::Current();
    return w ? w->VelocityIterations() : PhysicsWorld::DefaultVelocityIterations;
}

void Physics2D::SetVelocityIterations(int iterations) {
    if (auto* w = PhysicsWorld::Current()) w->SetVelocityIterations(iterations);
}

int Physics2D::PositionIterations() {
    auto* w = PhysicsWorld::Current();
    return w ? w->PositionIterations() : PhysicsWorld::DefaultPositionIterations;
}

void Physics2D::SetPositionIterations(int iterations) {
    if (auto* w = PhysicsWorld::Current()) w->SetPositionIterations(iterations);
}

void Physics2D::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    if (auto* w = PhysicsWorld::Current()) w->IgnoreLayerCollision(layerA, layerB, ignore);
}

// False without a world, so the pair then counts as colliding.
bool Physics2D::GetIgnoreLayerCollision(int layerA, int layerB) {
    auto* w = PhysicsWorld::Current();
    return w && w->Matrix().IsIgnored(layerA, layerB);
}

// Without a world the result is a default hit, the same as the world gives for a miss, so callers
// can test for both in one way.
RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, unsigned layerMask, bool hitTriggers) {
    auto* w = PhysicsWorld::Current();
    return w ? w->Raycast(origin, direction, distance, layerMask, hitTriggers) : RaycastHit2D{};
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, unsigned layerMask, bool hitTriggers) {
    auto* w = PhysicsWorld::Current();
    return w ? w->OverlapPoint(point, layerMask, hitTriggers) : nullptr;
}

}  // namespace engine
