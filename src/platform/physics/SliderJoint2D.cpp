/*
 * Drives a Box2D prismatic joint with the connected body as A and the component's own body as B,
 * so translation, speed and limits describe the own body's travel along the axis. Motor and limit
 * changes go straight to the live joint. The axis is fixed when a joint is created, so a new angle
 * goes through Recreate.
 */
#include "platform/physics/SliderJoint2D.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/physics/PhysicsConvert.h"

#include <box2d/b2_body.h>
#include <box2d/b2_prismatic_joint.h>
#include <box2d/b2_world.h>

#include <cmath>

namespace engine {

namespace {
// The cast is unchecked and holds because Create makes only prismatic joints. Null stays null,
// which the readers below test for.
b2PrismaticJoint* Prismatic(b2Joint* joint) { return static_cast<b2PrismaticJoint*>(joint); }
}  // namespace

void SliderJoint2D::SetAngle(float degrees) {
    _angle = degrees;
    Recreate();
}

void SliderJoint2D::ApplyUseMotor(b2Joint& joint) { Prismatic(&joint)->EnableMotor(UseMotor()); }

void SliderJoint2D::ApplyMotor(b2Joint& joint) {
    Prismatic(&joint)->SetMotorSpeed(Motor().motorSpeed);
    // On a slider the maxMotorTorque setting acts as a force in newtons.
    Prismatic(&joint)->SetMaxMotorForce(Motor().maxMotorTorque);
}

void SliderJoint2D::ApplyUseLimits(b2Joint& joint) { Prismatic(&joint)->EnableLimit(UseLimits()); }

void SliderJoint2D::ApplyLimits(b2Joint& joint) { Prismatic(&joint)->SetLimits(Limits().min, Limits().max); }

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
    f("angle", _angle);
    DescribeDrive(f, "lowerTranslation", "upperTranslation");
}

b2Joint* SliderJoint2D::Create(b2World& world, const Frame& frame) {
    const float r = _angle * Mathf::Deg2Rad;
    // The angle is measured in the object's own space: 90 degrees on an object itself turned by 90
    // points along world (-1, 0). A transform that flattens the axis to zero leaves no direction,
    // so no joint is made.
    const Vector2 axis = transform().LocalToWorld().ApplyVector({std::cos(r), std::sin(r)}).Normalized();
    if (axis.SqrMagnitude() == 0) return nullptr;
    b2PrismaticJointDef def;
    def.bodyA = frame.connected;
    def.bodyB = frame.own;
    def.localAnchorA = frame.connected->GetLocalPoint(ToB2(frame.connectedAnchor));
    def.localAnchorB = frame.own->GetLocalPoint(ToB2(frame.anchor));
    def.localAxisA = frame.connected->GetLocalVector(ToB2(axis));
    // Box2D counts this angle as body B minus body A, the opposite sense to the frame's value.
    def.referenceAngle = -frame.referenceAngle;
    def.collideConnected = EnableCollision();
    def.enableMotor = UseMotor();
    def.motorSpeed = Motor().motorSpeed;
    def.maxMotorForce = Motor().maxMotorTorque;
    def.enableLimit = UseLimits();
    def.lowerTranslation = Limits().min;
    def.upperTranslation = Limits().max;
    return world.CreateJoint(&def);
}

ENGINE_REGISTER_COMPONENT(SliderJoint2D);

}  // namespace engine
