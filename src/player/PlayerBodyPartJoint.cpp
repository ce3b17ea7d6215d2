/*
 * Drives one ragdoll hinge as a proportional servo. The constructor loads this joint's target for
 * each pose, and SetPose selects one and switches the motor on. Update must then run repeatedly,
 * because it turns the remaining angle error into motor speed.
 */
#include "player/PlayerBodyPartJoint.h"

#include "platform/physics/HingeJoint2D.h"

#include <cmath>

namespace game {

PlayerBodyPartJoint::PlayerBodyPartJoint(int type, engine::HingeJoint2D* joint) : _type(type), _joint(joint) {
    for (int pose = 0; pose < PlayerBodyPoseData::TQLPlayerPosesNumber; ++pose)
        _playerBodyPoseData[static_cast<size_t>(pose)] = PlayerBodyPoseData(pose, type);
}

void PlayerBodyPartJoint::SetPose(int pose, bool isRightFacing) {
    // at() throws for a pose outside 0..16.
    const PlayerBodyPoseData& data = _playerBodyPoseData.at(static_cast<size_t>(pose));
    _targetAngle = isRightFacing ? data.Angle() : -data.Angle();
    _motorGain = data.MotorGain();
    engine::HingeJoint2D* joint = _joint.Get();
    if (!joint) return;
    joint->SetMotor({0, data.MaxMotorTorque()});
    joint->SetUseMotor(true);
}

void PlayerBodyPartJoint::Update() {
    engine::HingeJoint2D* joint = _joint.Get();
    if (!joint) return;
    engine::JointMotor2D motor = joint->Motor();
    // With gain 12 and target 135, a hinge at 125 gets -12 * (125 - 135) = 120, fading to 0 on
    // arrival.
    motor.motorSpeed = -_motorGain * (joint->JointAngle() - _targetAngle);
    joint->SetMotor(motor);
}

bool PlayerBodyPartJoint::IsPoseAchieved() const {
    const engine::HingeJoint2D* joint = _joint.Get();
    return joint && std::fabs(joint->JointAngle() - _targetAngle) < PoseAchievedTolerance;
}

// The gain stays, so Update still pulls towards the frozen angle, only weakly.
void PlayerBodyPartJoint::SetPanic() {
    engine::HingeJoint2D* joint = _joint.Get();
    if (!joint) return;
    _targetAngle = joint->JointAngle();
    engine::JointMotor2D motor = joint->Motor();
    motor.maxMotorTorque = PanicMaxMotorTorque;
    joint->SetMotor(motor);
}

}  // namespace game
