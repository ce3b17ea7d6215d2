/*
 * Keeps a Box2D joint in step with the component's settings, with Refresh at the centre: enabling,
 * the setters, the world's joint update and Current all lead to it. It drops a joint marked for
 * rebuild, finds both bodies, brings them to their objects' transforms and hands a Frame in world
 * space to the derived class's Create. The rest angle and the automatic anchor are measured once
 * and kept until _restKnown is cleared.
 */
#include "platform/physics/Joint2D.h"

#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"

#include <box2d/b2_body.h>
#include <box2d/b2_joint.h>
#include <box2d/b2_world.h>

namespace engine {

Rigidbody2D* Joint2D::AttachedRigidbody() const { return GetComponent<Rigidbody2D>(); }

void Joint2D::SetConnectedBody(Rigidbody2D* body) {
    _connectedBody = body;
    _connectionSet = body != nullptr;
    _restKnown = false;
    Recreate();
}

void Joint2D::SetAnchor(Vector2 anchor) {
    _anchor = anchor;
    _restKnown = false;
    Recreate();
}

// The rest angle stays as measured. Until that first measurement, though, an automatic anchor
// still overwrites the value given here.
void Joint2D::SetConnectedAnchor(Vector2 anchor) {
    _connectedAnchor = anchor;
    Recreate();
}

void Joint2D::SetEnableCollision(bool on) {
    _enableCollision = on;
    Recreate();
}

void Joint2D::DescribeOwnSide(Fields& f) {
    bool enabled = Enabled();
    f("anchor", _anchor)("enabled", enabled);
    if (!enabled) SetEnabled(false);
}

void Joint2D::Describe(Fields& f) {
    DescribeOwnSide(f);
    f("connectedBody", _connectedBody)("connectedAnchor", _connectedAnchor);
    f("autoConfigureConnectedAnchor", _autoConfigureConnectedAnchor)("enableCollision", _enableCollision);
}

void Joint2D::OnEnable() {
    _world = PhysicsWorld::Current();
    _world->AddJoint(this);
    Refresh();
}

void Joint2D::OnDisable() {
    Destroy();
    if (_world) _world->RemoveJoint(this);
}

bool Joint2D::Bodies(b2Body*& own, b2Body*& connected) {
    Rigidbody2D* ownBody = AttachedRigidbody();
    if (!ownBody || !ownBody->Body()) return false;
    own = ownBody->Body();
    if (_connectedBody.Get()) _connectionSet = true;  // a scene-file reference, once resolved
    if (Rigidbody2D* other = _connectedBody.Get()) {
        if (!other->Body() || other->Body() == own) return false;
        connected = other->Body();
    } else {
        if (_connectionSet) return false;  // its connected body is gone: never pin to the world instead
        connected = _world->GroundBody();
    }
    return true;
}

bool Joint2D::Refresh() {
    if (!_world || !IsActiveAndEnabled()) return false;
    if (_joint && !_rebuild) return true;
    Destroy();
    // Cleared before the bodies are looked up: if one is missing, the null _joint alone makes the
    // next Refresh try again.
    _rebuild = false;
    b2Body* own = nullptr;
    b2Body* connected = nullptr;
    if (!Bodies(own, connected)) return false;
    Rigidbody2D* ownBody = AttachedRigidbody();
    Rigidbody2D* other = _connectedBody.Get();
    // The anchors below come from the transforms, but Box2D stores them relative to its bodies, so
    // both must agree before anything is measured.
    ownBody->SyncFromTransform();
    if (other) other->SyncFromTransform();

    Frame frame;
    frame.own = own;
    frame.connected = connected;
    frame.anchor = transform().TransformPoint({_anchor.x, _anchor.y, 0});
    const bool firstTime = !_restKnown;
    if (other) {
        if (firstTime && _autoConfigureConnectedAnchor) _connectedAnchor = other->transform().InverseTransformPoint(frame.anchor);
        frame.connectedAnchor = other->transform().TransformPoint({_connectedAnchor.x, _connectedAnchor.y, 0});
    } else {
        if (firstTime && _autoConfigureConnectedAnchor) _connectedAnchor = frame.anchor;
        frame.connectedAnchor = _connectedAnchor;
    }
    if (firstTime) {
        _restAngle = (connected->GetAngle() - own->GetAngle()) * Mathf::Rad2Deg;
        _restMirrored = ownBody->Mirrored();
        _restKnown = true;
    }
    // Mirroring reverses the sense of rotation: a rest angle measured as 30 degrees becomes -30
    // once the own body's facing differs from the one at measuring.
    frame.referenceAngle = (ownBody->Mirrored() == _restMirrored ? _restAngle : -_restAngle) * Mathf::Deg2Rad;
    _joint = Create(_world->World(), frame);
    // Lets the world's destruction listener find this component and call Forget.
    if (_joint) _joint->GetUserData().pointer = reinterpret_cast<uintptr_t>(this);
    return _joint != nullptr;
}

void Joint2D::Recreate() {
    if (!_world || !IsActiveAndEnabled()) return;
    _rebuild = true;
    Refresh();
}

void Joint2D::Destroy() {
    if (_joint && _world) _world->World().DestroyJoint(_joint);
    _joint = nullptr;
}

b2Joint* Joint2D::B2() const { return _joint; }

b2Joint* Joint2D::Current() const {
    const_cast<Joint2D*>(this)->Refresh();
    return _joint;
}

}  // namespace engine
