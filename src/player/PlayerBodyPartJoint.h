#pragma once

#include "player/PlayerBodyPoseData.h"
#include "platform/core/Ref.h"

#include <array>

namespace engine {
class HingeJoint2D;
}

namespace game {

// Servo of one ragdoll hinge: takes a pose's target, torque and gain, and each frame
// sets the motor speed in proportion to the remaining error.
class PlayerBodyPartJoint {
public:
    static constexpr int TQLPlayerJointTypeLowerTorsoLeftThigh = 0;
    static constexpr int TQLPlayerJointTypeLowerTorsoRightThigh = 1;
    static constexpr int TQLPlayerJointTypeMiddleTorsoLowerTorso = 2;
    static constexpr int TQLPlayerJointTypeUpperTorsoMiddleTorso = 3;
    static constexpr int TQLPlayerJointTypeUpperTorsoLeftArm = 4;
    static constexpr int TQLPlayerJointTypeLeftArmForearm = 5;
    static constexpr int TQLPlayerJointTypeLeftForearmHand = 6;
    static constexpr int TQLPlayerJointTypeUpperTorsoRightArm = 7;
    static constexpr int TQLPlayerJointTypeRightArmForearm = 8;
    static constexpr int TQLPlayerJointTypeRightForearmHand = 9;
    static constexpr int TQLPlayerJointTypeHeadUpperTorso = 10;
    static constexpr int TQLPlayerJointTypeLeftThighCalf = 11;
    static constexpr int TQLPlayerJointTypeLeftCalfFoot = 12;
    static constexpr int TQLPlayerJointTypeRightThighCalf = 13;
    static constexpr int TQLPlayerJointTypeRightCalfFoot = 14;
    static constexpr int TQLPlayerJointTypesNumber = 15;
    static constexpr float PoseAchievedTolerance = 5;
    static constexpr float PanicMaxMotorTorque = 0.15f;

    PlayerBodyPartJoint(int type, engine::HingeJoint2D* joint);

    int Type() const { return _type; }
    float TargetAngle() const { return _targetAngle; }

    // Targets the pose (mirrored when not right facing) with its torque and gain; motor on.
    void SetPose(int pose, bool isRightFacing);
    // One servo step: speed = -gain * (angle - target), torque unchanged.
    void Update();
    bool IsPoseAchieved() const;
    // Holds the current angle with almost no torque.
    void SetPanic();

private:
    int _type;
    float _targetAngle = 0;
    float _motorGain = 0;
    engine::Ref<engine::HingeJoint2D> _joint;
    std::array<PlayerBodyPoseData, PlayerBodyPoseData::TQLPlayerPosesNumber> _playerBodyPoseData;
};

}  // namespace game
