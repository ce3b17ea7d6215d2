#pragma once

#include "platform/core/Math.h"
#include "platform/core/StableSort.h"
#include "platform/core/Subsystem.h"
#include "platform/physics/CollisionMatrix.h"
#include "platform/physics/RaycastHit2D.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class b2Body;
class b2World;

namespace engine {

class Collider2D;
class ContactBuffer;
class Joint2D;
class Rigidbody2D;

// The scene's Box2D world, run as the engine's physics subsystem. Each fixed step, after
// every FixedUpdate: transforms moved by game code are pushed into their bodies, pending
// moves and joints are applied, Box2D steps once with the engine's fixed step length, body
// poses are written back to their transforms, and the contacts and triggers collected
// during the step are dispatched. Nothing touches the Box2D world from inside a Box2D
// callback: contact callbacks only record. Collision detection is discrete: a shape moving
// farther in one step than a static shape is thick can pass through it (a 16 m/s fall
// moves 0.27 m per 1/60 s step).
//
// Scene settings ("settings": {"physics": {...}}), each optional:
//   "gravity": [x, y] (default [0, -9.81]), "gravity3D": [x, y, z] (default [0, -9.81, 0]),
//   "velocityIterations": 20, "positionIterations": 8,
//   "ignoreLayerCollisions": [["Player", "Player"], ...] (every other pair collides).
// Each scene load starts again from these defaults.
class PhysicsWorld final : public Subsystem {
public:
    static constexpr float DefaultGravityY = -9.81f;
    static constexpr int DefaultVelocityIterations = 20;
    static constexpr int DefaultPositionIterations = 8;

    explicit PhysicsWorld(Engine& engine);
    ~PhysicsWorld() override;

    // The running engine's world; null when no engine runs.
    static PhysicsWorld* Current() { return _current; }

    void FixedStep() override;
    void SceneLoading(const nlohmann::json& settings) override;
    // A setting that cannot be read: its top-level key, the pair's index in
    // "ignoreLayerCollisions" (else -1), and what is wrong.
    using SettingProblem = std::function<void(const std::string& key, int pair, const std::string& what)>;

    Vector2 Gravity() const;
    void SetGravity(Vector2 gravity);
    Vector3 Gravity3D() const { return _gravity3D; }
    void SetGravity3D(Vector3 gravity) { _gravity3D = gravity; }
    int VelocityIterations() const { return _velocityIterations; }
    void SetVelocityIterations(int iterations);
    int PositionIterations() const { return _positionIterations; }
    void SetPositionIterations(int iterations);

    const CollisionMatrix& Matrix() const { return _matrix; }
    void IgnoreLayerCollision(int layerA, int layerB, bool ignore);

    RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance, unsigned layerMask, bool hitTriggers) const;
    Collider2D* OverlapPoint(Vector2 point, unsigned layerMask, bool hitTriggers) const;

    // Engine side, for the physics components.
    b2World& World() { return *_world; }
    b2Body* GroundBody() { return _ground; }
    ContactBuffer& Contacts() { return *_contacts; }
    bool Stepping() const { return _stepping; }
    void AddBody(Rigidbody2D* body);
    void RemoveBody(Rigidbody2D* body);
    void AddCollider(Collider2D* collider);
    void RemoveCollider(Collider2D* collider);
    void AddJoint(Joint2D* joint);
    void RemoveJoint(Joint2D* joint);
    // Creates the joints whose bodies exist now and rebuilds those marked for it.
    void UpdateJoints();

private:
    class Filter;
    class Goodbyes;

    void ApplySettings(const nlohmann::json& physics, const SettingProblem& problem);
    void DropUnreadable(nlohmann::json& project);
    const nlohmann::json& ProjectSettings();
    void SyncFromTransforms();
    void WriteBackPoses();

    static PhysicsWorld* _current;

    std::unique_ptr<ContactBuffer> _contacts;
    std::unique_ptr<Filter> _filter;
    std::unique_ptr<Goodbyes> _goodbyes;
    std::unique_ptr<b2World> _world;
    b2Body* _ground = nullptr;
    CollisionMatrix _matrix;
    Vector3 _gravity3D{0, DefaultGravityY, 0};
    int _velocityIterations = DefaultVelocityIterations;
    int _positionIterations = DefaultPositionIterations;
    bool _stepping = false;
    std::vector<Rigidbody2D*> _bodies;
    std::vector<Collider2D*> _colliders;
    std::vector<Joint2D*> _joints;
    std::vector<std::pair<int, Rigidbody2D*>> _byDepth;  // scratch of WriteBackPoses
    StableSortScratch<std::pair<int, Rigidbody2D*>> _byDepthScratch;
};

}  // namespace engine
