/*
 * Turns the hinge's settings, kept in degrees, into a Box2D revolute joint, which works in
 * radians, and turns its readings back into degrees. Create copies every motor and limit setting
 * into the definition, so a rebuilt joint starts with the same drive, while the Apply methods push
 * one change into a joint that already exists. The readings go through Current, which carries out
 * a pending rebuild first.
 */
#include "platform/physics/HingeJoint2D.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/physics/PhysicsConvert.h"

#include <box2d/b2_body.h>
#include <box2d/b2_revolute_joint.h>
#include <box2d/b2_world.h>

namespace engine {

namespace {
// The cast is unchecked; it holds because Create makes nothing but revolute joints.
b2RevoluteJoint* Revolute(b2Joint* joint) { return static_cast<b2RevoluteJoint*>(joint); }
}  // namespace

void HingeJoint2D::ApplyUseMotor(b2Joint& joint) { Revolute(&joint)->EnableMotor(UseMotor()); }

void HingeJoint2D::ApplyMotor(b2Joint& joint) {
    Revolute(&joint)->SetMotorSpeed(Motor().motorSpeed * Mathf::Deg2Rad);
    Revolute(&joint)->SetMaxMotorTorque(Motor().maxMotorTorque);
}

void HingeJoint2D::ApplyUseLimits(b2Joint& joint) { Revolute(&joint)->EnableLimit(UseLimits()); }

void HingeJoint2D::ApplyLimits(b2Joint& joint) {
    Revolute(&joint)->SetLimits(Limits().min * Mathf::Deg2Rad, Limits().max * Mathf::Deg2Rad);
}

// Gives 0 while the joint cannot exist, the same value as a hinge at rest; IsCreated tells the two
// apart.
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
    DescribeDrive(f, "lowerAngle", "upperAngle");
}

b2Joint* HingeJoint2D::Create(b2World& world, const Frame& frame) {
    b2RevoluteJointDef def;
    def.bodyA = frame.own;
    def.bodyB = frame.connected;
    def.localAnchorA = frame.own->GetLocalPoint(ToB2(frame.anchor));
    def.localAnchorB = frame.connected->GetLocalPoint(ToB2(frame.connectedAnchor));
    def.referenceAngle = frame.referenceAngle;
    def.collideConnected = EnableCollision();
    def.enableMotor = UseMotor();
    def.motorSpeed = Motor().motorSpeed * Mathf::Deg2Rad;
    def.maxMotorTorque = Motor().maxMotorTorque;
    def.enableLimit = UseLimits();
    def.lowerAngle = Limits().min * Mathf::Deg2Rad;
    def.upperAngle = Limits().max * Mathf::Deg2Rad;
    return world.CreateJoint(&def);
}

ENGINE_REGISTER_COMPONENT(HingeJoint2D);

}  // namespace engine
