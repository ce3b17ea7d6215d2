#pragma once

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/Layers.h"
#include "platform/core/Math.h"

#include <cstdint>
#include <vector>

class b2Body;

namespace engine {

class Collider2D;
class PhysicsWorld;

enum class RigidbodyType2D { Dynamic = 0, Kinematic = 1, Static = 2 };
enum class ForceMode2D { Force = 0, Impulse = 1 };
enum class RigidbodySleepMode2D { NeverSleep = 0, StartAwake = 1, StartAsleep = 2 };

// A Box2D body that moves its object. The colliders on its object and on children
// without a body of their own attach to it. Units: metres, kilograms, seconds; angles in
// degrees and degrees per second (rotation accumulates over whole turns, never wrapped);
// forces, torques and impulses in SI units (torque N·m, angular impulse kg·m²/s).
//
// The body exists while the component is enabled on an active object. Everything may be
// read and written between steps: a write takes effect at once (a teleport also moves the
// object), and a transform moved by game code is pushed into the body before the next
// step or query. A body that is not simulated follows its transform and has no contacts;
// switching simulation off ends its contacts (their end events come after the next step).
// Switched on again, its joints start afresh, as if just made.
//
// Scene fields: "bodyType" ("Dynamic", "Kinematic" or "Static"), "simulated" (true),
// "mass" (kg, 1; spread over the solid colliders by area), "gravityScale" (1),
// "freezeRotation" (false), "sleepMode" ("NeverSleep", "StartAwake" or "StartAsleep").
class Rigidbody2D final : public Component {
public:
    bool IsEngineComponent() const override { return true; }
    RigidbodyType2D BodyType() const { return _bodyType; }
    void SetBodyType(RigidbodyType2D type);
    bool Simulated() const { return _simulated; }
    void SetSimulated(bool simulated);

    // The body origin (the object's position), and its rotation in degrees.
    Vector2 Position() const;
    float Rotation() const;
    // Teleports; the object follows at once.
    void SetPosition(Vector2 position);
    void SetRotation(float degrees);
    // Moves through the world during the next step (for kinematic bodies above all).
    void MovePosition(Vector2 position);
    void MoveRotation(float degrees);

    Vector2 Velocity() const;
    void SetVelocity(Vector2 velocity);
    float AngularVelocity() const;  // degrees per second
    void SetAngularVelocity(float degreesPerSecond);

    float Mass() const;
    void SetMass(float mass);
    float Inertia() const;  // about the centre of mass, kg·m²
    Vector2 WorldCenterOfMass() const;
    float GravityScale() const { return _gravityScale; }
    void SetGravityScale(float scale);
    bool FreezeRotation() const { return _freezeRotation; }
    void SetFreezeRotation(bool freeze);  // keeps the mass; stops the rotation

    RigidbodySleepMode2D SleepMode() const { return _sleepMode; }
    void SetSleepMode(RigidbodySleepMode2D mode);
    bool IsSleeping() const { return !IsAwake(); }
    bool IsAwake() const;
    void Sleep();
    void WakeUp();

    // Force lasts one step (apply it from FixedUpdate); Impulse changes the velocity at once.
    void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);

    bool IsTouching(const Collider2D* collider) const;
    bool IsTouchingLayers(unsigned layerMask = Layers::AllLayers) const;
    const std::vector<Collider2D*>& AttachedColliders() const { return _colliders; }

    void Describe(Fields& fields) override;

    // Engine side.
    b2Body* Body() const { return _body; }
    void AttachCollider(Collider2D* collider);
    void DetachCollider(Collider2D* collider);
    // Spreads the mass over the attached solid colliders (after they change).
    void RefreshMass();
    // Pushes a transform moved by game code into the body; true if it moved.
    bool SyncFromTransform() const;
    void BeforeStep(float dt);
    void AfterStep();
    // Whether the body's pose mirrors its shapes.
    bool Mirrored() const { return _mirrored; }
    // Colliders may attach (enabled on an active object, not being removed).
    bool AcceptsColliders() const { return IsActiveAndEnabled() && !_leaving; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void CreateBody();
    void DestroyBody();
    void WriteTransform();
    // Its joints are made afresh before the next step.
    void MarkJointsForRebuild() const;

    RigidbodyType2D _bodyType = RigidbodyType2D::Dynamic;
    bool _simulated = true;
    float _mass = 1;
    float _gravityScale = 1;
    bool _freezeRotation = false;
    RigidbodySleepMode2D _sleepMode = RigidbodySleepMode2D::StartAwake;

    PhysicsWorld* _world = nullptr;
    b2Body* _body = nullptr;
    std::vector<Collider2D*> _colliders;
    bool _leaving = false;
    // The transform state the body was last synced with.
    mutable uint64_t _stamp = 0;
    mutable bool _mirrored = false;

    bool _movePending = false;
    bool _rotatePending = false;
    bool _moveVelocityLive = false;  // velocity set by a move, to undo at the next step
    Vector2 _moveTarget;
    float _rotateTarget = 0;
    Vector2 _velocityBeforeMove;
    float _angularVelocityBeforeMove = 0;
};

template <>
struct FieldCodec<RigidbodyType2D> {
    static void Read(const nlohmann::json& j, RigidbodyType2D& v, Fields& f);
};
template <>
struct FieldCodec<RigidbodySleepMode2D> {
    static void Read(const nlohmann::json& j, RigidbodySleepMode2D& v, Fields& f);
};

}  // namespace engine
