#pragma once

#include "platform/physics/DrivenJoint2D.h"

namespace engine {

// Translation limits of a slider in metres.
struct JointTranslationLimits2D {
    float min = 0;
    float max = 0;
};

// A prismatic joint: its body slides along a line through the anchor, in the direction
// `angle` degrees from its object's x axis (taken when the joint is made, mirrored with
// the object), keeping its rotation relative to the connected body (or the world). The
// translation grows as the body moves along that direction; the motor drives it at
// `motorSpeed` metres per second with at most `maxMotorTorque` newtons.
//
// Scene fields (besides those of Joint2D): "angle" (0), "useMotor" (false),
// "motorSpeed" (0), "maxMotorTorque" (10000 N), "useLimits" (false),
// "lowerTranslation" (0), "upperTranslation" (0).
class SliderJoint2D final : public DrivenJoint2D<JointTranslationLimits2D> {
public:
    float Angle() const { return _angle; }
    void SetAngle(float degrees);

    float JointTranslation() const;  // metres
    float JointSpeed() const;        // metres per second

    void Describe(Fields& fields) override;

protected:
    b2Joint* Create(b2World& world, const Frame& frame) override;
    void ApplyUseMotor(b2Joint& joint) override;
    void ApplyMotor(b2Joint& joint) override;
    void ApplyUseLimits(b2Joint& joint) override;
    void ApplyLimits(b2Joint& joint) override;

private:
    float _angle = 0;
};

}  // namespace engine
