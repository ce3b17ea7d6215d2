/*
 * Holds a body to a world point through a Box2D mouse joint. The fields hold the settings and the
 * joint, while it exists, gets a copy: each setter stores its value first and then passes it on,
 * and Create builds a new joint from the fields, so values set without a joint take effect later.
 */
#include "platform/physics/TargetJoint2D.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Fields.h"
#include "platform/physics/PhysicsConvert.h"

#include <box2d/b2_body.h>
#include <box2d/b2_mouse_joint.h>
#include <box2d/b2_world.h>

namespace engine {

namespace {
b2MouseJoint* Mouse(b2Joint* joint) { return static_cast<b2MouseJoint*>(joint); }
}  // namespace

void TargetJoint2D::SetTarget(Vector2 worldPoint) {
    _target = worldPoint;
    if (auto* j = Mouse(B2())) j->SetTarget(ToB2(worldPoint));
}

void TargetJoint2D::SetMaxForce(float force) {
    _maxForce = force;
    if (auto* j = Mouse(B2())) j->SetMaxForce(force);
}

void TargetJoint2D::SetDampingRatio(float ratio) {
    _dampingRatio = ratio;
    ApplySpring();
}

void TargetJoint2D::SetFrequency(float hertz) {
    _frequency = hertz;
    ApplySpring();
}

void TargetJoint2D::ApplySpring() const {
    auto* j = Mouse(B2());
    if (!j) return;
    float stiffness = 0, damping = 0;
    // Stiffness and damping depend on the masses of both bodies as well as on frequency and ratio,
    // so both are worked out again whenever either setting changes.
    b2LinearStiffness(stiffness, damping, _frequency, _dampingRatio, j->GetBodyA(), j->GetBodyB());
    j->SetStiffness(stiffness);
    j->SetDamping(damping);
}

void TargetJoint2D::Describe(Fields& f) {
    DescribeOwnSide(f);
    f("target", _target)("autoConfigureTarget", _autoConfigureTarget)("maxForce", _maxForce);
    f("dampingRatio", _dampingRatio)("frequency", _frequency);
}

b2Joint* TargetJoint2D::Create(b2World& world, const Frame& frame) {
    b2MouseJointDef def;
    def.bodyA = frame.connected;
    def.bodyB = frame.own;
    // Box2D fixes the grabbed point of the body from the target given at creation. Starting from
    // the real target would grab the wrong point, so that one is set after CreateJoint.
    def.target = ToB2(frame.anchor);  // the body is held at the anchor
    def.maxForce = _maxForce;
    b2LinearStiffness(def.stiffness, def.damping, _frequency, _dampingRatio, def.bodyA, def.bodyB);
    auto* joint = Mouse(world.CreateJoint(&def));
    if (_autoConfigureTarget && !_targetConfigured) _target = frame.anchor;
    _targetConfigured = true;  // later rebuilds keep the target
    joint->SetTarget(ToB2(_target));
    return joint;
}

ENGINE_REGISTER_COMPONENT(TargetJoint2D);

}  // namespace engine
