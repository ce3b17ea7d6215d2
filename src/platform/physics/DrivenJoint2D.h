#pragma once

#include "platform/core/Fields.h"
#include "platform/physics/Joint2D.h"

#include <utility>

namespace engine {

// Base of the joints with a motor and limits (hinge and slider). It keeps the settings and
// hands each change on to the Box2D joint when that exists; `Range` has `min` and `max`,
// and limits given the wrong way round are swapped, so `min` never exceeds `max` once set.
template <typename Range>
class DrivenJoint2D : public Joint2D {
public:
    bool UseMotor() const { return _useMotor; }
    void SetUseMotor(bool on) {
        _useMotor = on;
        if (b2Joint* joint = B2()) ApplyUseMotor(*joint);
    }
    JointMotor2D Motor() const { return _motor; }
    void SetMotor(JointMotor2D motor) {
        _motor = motor;
        if (b2Joint* joint = B2()) ApplyMotor(*joint);
    }
    bool UseLimits() const { return _useLimits; }
    void SetUseLimits(bool on) {
        _useLimits = on;
        if (b2Joint* joint = B2()) ApplyUseLimits(*joint);
    }
    Range Limits() const { return _limits; }
    void SetLimits(Range limits) {
        _limits = Sorted(limits);
        if (b2Joint* joint = B2()) ApplyLimits(*joint);
    }

protected:
    DrivenJoint2D() = default;

    // "useMotor", "motorSpeed", "maxMotorTorque", "useLimits", then the limits under the given names.
    void DescribeDrive(Fields& f, const char* lowerName, const char* upperName) {
        f("useMotor", _useMotor)("motorSpeed", _motor.motorSpeed)("maxMotorTorque", _motor.maxMotorTorque);
        f("useLimits", _useLimits)(lowerName, _limits.min)(upperName, _limits.max);
        _limits = Sorted(_limits);
    }

    // Each hands one setting, as it stands, on to the existing Box2D joint.
    virtual void ApplyUseMotor(b2Joint& joint) = 0;
    virtual void ApplyMotor(b2Joint& joint) = 0;
    virtual void ApplyUseLimits(b2Joint& joint) = 0;
    virtual void ApplyLimits(b2Joint& joint) = 0;

private:
    static Range Sorted(Range limits) {
        if (limits.min > limits.max) std::swap(limits.min, limits.max);
        return limits;
    }

    bool _useMotor = false;
    JointMotor2D _motor;
    bool _useLimits = false;
    Range _limits;
};

}  // namespace engine
