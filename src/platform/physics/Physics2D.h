#pragma once

#include "platform/core/Layers.h"
#include "platform/core/Math.h"
#include "platform/physics/RaycastHit2D.h"

#include <limits>

namespace engine {

class Collider2D;

// Game-facing access to the 2D physics world of the running engine: gravity, solver
// iterations, the layer collision matrix and world queries. Layer masks are bit sets of
// layer numbers (Layers::Mask({"Ground", "Water"})).
class Physics2D {
public:
    static constexpr unsigned AllLayers = Layers::AllLayers;
    // Every layer but "Ignore Raycast".
    static constexpr unsigned DefaultRaycastLayers = ~(1u << 2);

    static Vector2 Gravity();
    static void SetGravity(Vector2 gravity);
    // The three-dimensional gravity of the physics settings (read by buoyancy); not applied
    // to bodies by the world.
    static Vector3 Gravity3D();
    static void SetGravity3D(Vector3 gravity);
    static int VelocityIterations();
    static void SetVelocityIterations(int iterations);  // at least 1
    static int PositionIterations();
    static void SetPositionIterations(int iterations);  // at least 1

    // Stops (or restores) collisions between two layers; existing contacts between them
    // end at the next step, and the pairs touch again at the next step when allowed.
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);

    // Closest collider along the ray whose layer is in `layerMask`. A collider that
    // contains the origin is hit at distance 0 (normal against the ray). A zero direction
    // or distance only tests the origin. `hitTriggers` false skips trigger colliders.
    static RaycastHit2D Raycast(Vector2 origin, Vector2 direction,
                                float distance = std::numeric_limits<float>::infinity(),
                                unsigned layerMask = DefaultRaycastLayers, bool hitTriggers = true);
    // A collider (with its body) that contains the world point, or null.
    static Collider2D* OverlapPoint(Vector2 point, unsigned layerMask = DefaultRaycastLayers, bool hitTriggers = true);
};

}  // namespace engine
