#pragma once

namespace game {

// One joint's target in one pose: angle (degrees, right-facing), maximum motor
// torque and servo gain (per second). Read from the pose table, never changed.
class PlayerBodyPoseData {
public:
    static constexpr int TQLPlayerPoseNone = 0;
    static constexpr int TQLPlayerPoseStand = 1;
    static constexpr int TQLPlayerPoseChair = 2;
    static constexpr int TQLPlayerPoseBackflipJump = 3;
    static constexpr int TQLPlayerPoseBackflipNormal = 4;
    static constexpr int TQLPlayerPoseBackflipLongsit = 5;
    static constexpr int TQLPlayerPoseBackflipOpen = 6;
    static constexpr int TQLPlayerPoseBackflipFlash = 7;
    static constexpr int TQLPlayerPoseBackflipPike = 8;
    static constexpr int TQLPlayerPoseBackflipShuriken = 9;
    static constexpr int TQLPlayerPoseBackflipRodeo = 10;
    static constexpr int TQLPlayerPoseBackflipHero = 11;
    static constexpr int TQLPlayerPoseLand = 12;
    static constexpr int TQLPlayerPoseFrontflipJump = 13;
    static constexpr int TQLPlayerPoseFrontflip = 14;
    static constexpr int TQLPlayerPoseFrontflipLanding = 15;
    static constexpr int TQLPlayerPoseRagdoll = 16;
    static constexpr int TQLPlayerPosesNumber = 17;

    PlayerBodyPoseData() = default;
    // A pose outside 1..16 (or a joint type outside 0..14) leaves all three at 0.
    PlayerBodyPoseData(int type, int jointType);

    float Angle() const { return _angle; }
    float MaxMotorTorque() const { return _maxMotorTorque; }
    float MotorGain() const { return _motorGain; }

private:
    float _angle = 0;
    float _maxMotorTorque = 0;
    float _motorGain = 0;
};

}  // namespace game
