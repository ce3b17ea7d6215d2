#pragma once

#include "platform/physics/Joint2D.h"

namespace engine {

// Pulls the anchor of its body toward a world target like a damped spring (the pointer
// drag): `frequency` in hertz, `dampingRatio` (1 = critical), at most `maxForce` newtons.
// With "autoConfigureTarget" on, the target starts at the anchor's world position.
//
// Scene fields: "anchor" ([0, 0], object space), "target" ([0, 0], world),
// "autoConfigureTarget" (true), "maxForce" (10000), "dampingRatio" (1), "frequency" (5),
// "enabled" (true).
class TargetJoint2D final : public Joint2D {
public:
    Vector2 Target() const { return _target; }
    void SetTarget(Vector2 worldPoint);
    bool AutoConfigureTarget() const { return _autoConfigureTarget; }
    void SetAutoConfigureTarget(bool on) { _autoConfigureTarget = on; }
    float MaxForce() const { return _maxForce; }
    void SetMaxForce(float force);
    float DampingRatio() const { return _dampingRatio; }
    void SetDampingRatio(float ratio);
    float Frequency() const { return _frequency; }
    void SetFrequency(float hertz);

    void Describe(Fields& fields) override;

protected:
    b2Joint* Create(b2World& world, const Frame& frame) override;

private:
    void ApplySpring() const;

    Vector2 _target;
    bool _autoConfigureTarget = true;
    float _maxForce = 10000;
    float _dampingRatio = 1;
    float _frequency = 5;
    bool _targetConfigured = false;
};

}  // namespace engine
