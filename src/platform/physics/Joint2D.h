#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

class b2Body;
class b2Joint;
class b2World;

namespace engine {

class PhysicsWorld;
class Rigidbody2D;

// A motor of a hinge or slider joint: speed (degrees per second for a hinge, metres per
// second for a slider) and the largest torque (N·m) or force (N) it may use.
struct JointMotor2D {
    float motorSpeed = 0;
    float maxMotorTorque = 10000;
};

// Base of the joint components. A joint sits on an object with a Rigidbody2D and joins it
// to `connectedBody` (or to the world when there is none). `anchor` is a point in the
// object's space; `connectedAnchor` one in the connected body's object space (world space
// without a connected body), found from the anchor if "autoConfigureConnectedAnchor" is on.
// The joint's rest angle is the bodies' relative angle; both are measured when the joint is
// first made after its anchor or connected body was set. Anchors follow the objects'
// scale, so mirroring an object mirrors its joints (the rest angle too). Disabling the
// component removes the joint, enabling makes it again with the same settings. A joint
// waits until both bodies exist, and stays away once its connected body is destroyed.
//
// Scene fields: "connectedBody" (a reference), "anchor" ([0, 0]), "connectedAnchor",
// "autoConfigureConnectedAnchor" (true), "enableCollision" (false), "enabled" (true).
class Joint2D : public Component {
public:
    bool IsEngineComponent() const override { return true; }
    Rigidbody2D* AttachedRigidbody() const;
    Rigidbody2D* ConnectedBody() const { return _connectedBody.Get(); }
    void SetConnectedBody(Rigidbody2D* body);
    Vector2 Anchor() const { return _anchor; }
    void SetAnchor(Vector2 anchor);
    Vector2 ConnectedAnchor() const { return _connectedAnchor; }
    void SetConnectedAnchor(Vector2 anchor);
    bool AutoConfigureConnectedAnchor() const { return _autoConfigureConnectedAnchor; }
    void SetAutoConfigureConnectedAnchor(bool on) { _autoConfigureConnectedAnchor = on; }
    bool EnableCollision() const { return _enableCollision; }
    void SetEnableCollision(bool on);
    // The Box2D joint exists (both bodies are there).
    bool IsCreated() const { return _joint != nullptr; }

    void Describe(Fields& fields) override;

    // Engine side.
    // Makes the joint if its bodies exist, or rebuilds it when marked; true when it exists.
    bool Refresh();
    void MarkForRebuild() { _rebuild = true; }
    // Box2D removed the joint with one of its bodies.
    void Forget() { _joint = nullptr; }

protected:
    Joint2D() = default;
    void OnEnable() override;
    void OnDisable() override;

    // Where the joint attaches, as Box2D needs it.
    struct Frame {
        b2Body* own = nullptr;
        b2Body* connected = nullptr;   // the world's ground body when there is no connected body
        Vector2 anchor;                // world point of the anchor
        Vector2 connectedAnchor;       // world point of the connected anchor
        float referenceAngle = 0;      // connected minus own body angle at rest, radians
    };
    virtual b2Joint* Create(b2World& world, const Frame& frame) = 0;
    // "anchor" and "enabled"; Describe adds the connected side.
    void DescribeOwnSide(Fields& fields);
    // Makes the joint again with the current settings (for changes Box2D cannot apply in place).
    void Recreate();
    b2Joint* B2() const;
    // Pending rebuilds happen first; null when the joint cannot exist yet.
    b2Joint* Current() const;

private:
    bool Bodies(b2Body*& own, b2Body*& connected);
    void Destroy();

    Ref<Rigidbody2D> _connectedBody;
    bool _connectionSet = false;  // a connected body was given (it may be gone since)
    Vector2 _anchor;
    Vector2 _connectedAnchor;
    bool _autoConfigureConnectedAnchor = true;
    bool _enableCollision = false;

    PhysicsWorld* _world = nullptr;
    b2Joint* _joint = nullptr;
    bool _rebuild = false;
    bool _restKnown = false;    // rest angle and automatic anchor measured
    float _restAngle = 0;       // connected minus own, degrees, as measured
    bool _restMirrored = false; // whether the own body was mirrored then
};

}  // namespace engine
