/*
 * Awake looks up the slider joint once and the speed calls then work through it; without a joint
 * they do nothing.
 */
#include "level/Elevator.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Log.h"
#include "platform/physics/SliderJoint2D.h"

namespace game {

void Elevator::Awake() {
    _sliderJoint = GetComponent<engine::SliderJoint2D>();
    if (!_sliderJoint) engine::Log::Error("Elevator '" + gameObject().Name() + "' has no SliderJoint2D");
}

void Elevator::SetMotorSpeed(float speed) {
    if (!_sliderJoint) return;
    // This is a copy, so the new speed reaches the joint only through SetMotor.
    engine::JointMotor2D motor = _sliderJoint->Motor();
    motor.motorSpeed = speed;
    _sliderJoint->SetMotor(motor);
}

ENGINE_REGISTER_COMPONENT(Elevator);

}  // namespace game
