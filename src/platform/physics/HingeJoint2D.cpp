#include "platform/physics/HingeJoint2D.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Fields.h"
#include "platform/physics/PhysicsConvert.h"

#include <box2d/b2_body.h>
#include <box2d/b2_revolute_joint.h>
#include <box2d/b2_world.h>

#include <utility>

namespace engine {

namespace {
b2RevoluteJoint* Revolute(b2Joint* joint) { return static_cast<b2RevoluteJoint*>(joint); }

JointAngleLimits2D Sorted(JointAngleLimits2D limits) {
    if (limits.min > limits.max) std::swap(limits.min, limits.max);
    return limits;
}
}  // namespace

void HingeJoint2D::SetUseMotor(bool on) {
    _useMotor = on;
    if (auto* j = Revolute(B2())) j->EnableMotor(on);
}

void HingeJoint2D::SetMotor(JointMotor2D motor) {
    _motor = motor;
    if (auto* j = Revolute(B2())) {
        j->SetMotorSpeed(motor.motorSpeed * Mathf::Deg2Rad);
        j->SetMaxMotorTorque(motor.maxMotorTorque);
    }
}

void HingeJoint2D::SetUseLimits(bool on) {
    _useLimits = on;
    if (auto* j = Revolute(B2())) j->EnableLimit(on);
}

void HingeJoint2D::SetLimits(JointAngleLimits2D limits) {
    _limits = Sorted(limits);
    if (auto* j = Revolute(B2())) j->SetLimits(_limits.min * Mathf::Deg2Rad, _limits.max * Mathf::Deg2Rad);
}

float HingeJoint2D::JointAngle() const {
    auto* j = Revolute(Current());
    return j ? j->GetJointAngle() * Mathf::Rad2Deg : 0.0f;
}

float HingeJoint2D::JointSpeed() const {
    auto* j = Revolute(Current());
    return j ? j->GetJointSpeed() * Mathf::Rad2Deg : 0.0f;
}

void HingeJoint2D::Describe(Fields& f) {
    Joint2D::Describe(f);
    f("useMotor", _useMotor)("motorSpeed", _motor.motorSpeed)("maxMotorTorque", _motor.maxMotorTorque);
    f("useLimits", _useLimits)("lowerAngle", _limits.min)("upperAngle", _limits.max);
    _limits = Sorted(_limits);
}

b2Joint* HingeJoint2D::Create(b2World& world, const Frame& frame) {
    b2RevoluteJointDef def;
    def.bodyA = frame.own;
    def.bodyB = frame.connected;
    def.localAnchorA = frame.own->GetLocalPoint(ToB2(frame.anchor));
    def.localAnchorB = frame.connected->GetLocalPoint(ToB2(frame.connectedAnchor));
    def.referenceAngle = frame.referenceAngle;
    def.collideConnected = EnableCollision();
    def.enableMotor = _useMotor;
    def.motorSpeed = _motor.motorSpeed * Mathf::Deg2Rad;
    def.maxMotorTorque = _motor.maxMotorTorque;
    def.enableLimit = _useLimits;
    def.lowerAngle = _limits.min * Mathf::Deg2Rad;
    def.upperAngle = _limits.max * Mathf::Deg2Rad;
    return world.CreateJoint(&def);
}

ENGINE_REGISTER_COMPONENT(HingeJoint2D);

}  // namespace engine
