#pragma once

#include "platform/physics/DrivenJoint2D.h"

namespace engine {

// Angle limits of a hinge in degrees.
struct JointAngleLimits2D {
    float min = 0;
    float max = 359;
};

// A revolute joint. Its angle is the connected body's rotation minus its own body's,
// relative to the rest angle, in degrees (whole turns accumulate); the motor drives that
// angle at `motorSpeed` degrees per second with at most `maxMotorTorque`. Motor and limits
// may change at any time; limits given the wrong way round are swapped, so negating both
// for a mirrored facing gives the mirrored range.
//
// Scene fields (besides those of Joint2D): "useMotor" (false), "motorSpeed" (0),
// "maxMotorTorque" (10000), "useLimits" (false), "lowerAngle" (0), "upperAngle" (359).
class HingeJoint2D final : public DrivenJoint2D<JointAngleLimits2D> {
public:
    float JointAngle() const;  // degrees
    float JointSpeed() const;  // degrees per second

    void Describe(Fields& fields) override;

protected:
    b2Joint* Create(b2World& world, const Frame& frame) override;
    void ApplyUseMotor(b2Joint& joint) override;
    void ApplyMotor(b2Joint& joint) override;
    void ApplyUseLimits(b2Joint& joint) override;
    void ApplyLimits(b2Joint& joint) override;
};

}  // namespace engine
