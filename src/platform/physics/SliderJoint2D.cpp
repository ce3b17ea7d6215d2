#include "platform/physics/SliderJoint2D.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/physics/PhysicsConvert.h"

#include <box2d/b2_body.h>
#include <box2d/b2_prismatic_joint.h>
#include <box2d/b2_world.h>

#include <cmath>
#include <utility>

namespace engine {

namespace {
b2PrismaticJoint* Prismatic(b2Joint* joint) { return static_cast<b2PrismaticJoint*>(joint); }

JointTranslationLimits2D Sorted(JointTranslationLimits2D limits) {
    if (limits.min > limits.max) std::swap(limits.min, limits.max);
    return limits;
}
}  // namespace

void SliderJoint2D::SetAngle(float degrees) {
    _angle = degrees;
    Recreate();
}

void SliderJoint2D::SetUseMotor(bool on) {
    _useMotor = on;
    if (auto* j = Prismatic(B2())) j->EnableMotor(on);
}

void SliderJoint2D::SetMotor(JointMotor2D motor) {
    _motor = motor;
    if (auto* j = Prismatic(B2())) {
        j->SetMotorSpeed(motor.motorSpeed);
        j->SetMaxMotorForce(motor.maxMotorTorque);
    }
}

void SliderJoint2D::SetUseLimits(bool on) {
    _useLimits = on;
    if (auto* j = Prismatic(B2())) j->EnableLimit(on);
}

void SliderJoint2D::SetLimits(JointTranslationLimits2D limits) {
    _limits = Sorted(limits);
    if (auto* j = Prismatic(B2())) j->SetLimits(_limits.min, _limits.max);
}

float SliderJoint2D::JointTranslation() const {
    auto* j = Prismatic(Current());
    return j ? j->GetJointTranslation() : 0.0f;
}

float SliderJoint2D::JointSpeed() const {
    auto* j = Prismatic(Current());
    return j ? j->GetJointSpeed() : 0.0f;
}

void SliderJoint2D::Describe(Fields& f) {
    Joint2D::Describe(f);
    f("angle", _angle)("useMotor", _useMotor)("motorSpeed", _motor.motorSpeed)("maxMotorTorque", _motor.maxMotorTorque);
    f("useLimits", _useLimits)("lowerTranslation", _limits.min)("upperTranslation", _limits.max);
    _limits = Sorted(_limits);
}

b2Joint* SliderJoint2D::Create(b2World& world, const Frame& frame) {
    const float r = _angle * Mathf::Deg2Rad;
    const Vector2 axis = transform().LocalToWorld().ApplyVector({std::cos(r), std::sin(r)}).Normalized();
    if (axis.SqrMagnitude() == 0) return nullptr;
    b2PrismaticJointDef def;
    def.bodyA = frame.connected;
    def.bodyB = frame.own;
    def.localAnchorA = frame.connected->GetLocalPoint(ToB2(frame.connectedAnchor));
    def.localAnchorB = frame.own->GetLocalPoint(ToB2(frame.anchor));
    def.localAxisA = frame.connected->GetLocalVector(ToB2(axis));
    def.referenceAngle = -frame.referenceAngle;
    def.collideConnected = EnableCollision();
    def.enableMotor = _useMotor;
    def.motorSpeed = _motor.motorSpeed;
    def.maxMotorForce = _motor.maxMotorTorque;
    def.enableLimit = _useLimits;
    def.lowerTranslation = _limits.min;
    def.upperTranslation = _limits.max;
    return world.CreateJoint(&def);
}

ENGINE_REGISTER_COMPONENT(SliderJoint2D);

}  // namespace engine
