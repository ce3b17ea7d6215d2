#pragma once

#include "platform/physics/Joint2D.h"

namespace engine {

// Angle limits of a hinge in degrees; `min` never exceeds `max` once set.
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
class HingeJoint2D final : public Joint2D {
public:
    bool UseMotor() const { return _useMotor; }
    void SetUseMotor(bool on);
    JointMotor2D Motor() const { return _motor; }
    void SetMotor(JointMotor2D motor);
    bool UseLimits() const { return _useLimits; }
    void SetUseLimits(bool on);
    JointAngleLimits2D Limits() const { return _limits; }
    void SetLimits(JointAngleLimits2D limits);

    float JointAngle() const;  // degrees
    float JointSpeed() const;  // degrees per second

    void Describe(Fields& fields) override;

protected:
    b2Joint* Create(b2World& world, const Frame& frame) override;

private:
    bool _useMotor = false;
    JointMotor2D _motor;
    bool _useLimits = false;
    JointAngleLimits2D _limits;
};

}  // namespace engine
