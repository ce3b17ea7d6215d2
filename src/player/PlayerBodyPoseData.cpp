#include "player/PlayerBodyPoseData.h"

namespace game {

namespace {
constexpr int JointCount = 15;

struct PoseRow {
    float angles[JointCount];
    float maxTorque;
    float gain;
};

// Target angles per joint type (hips L/R, spine low/up, left arm/forearm/hand,
// right arm/forearm/hand, head, left calf/foot, right calf/foot), then torque and gain.
constexpr PoseRow PoseTable[PlayerBodyPoseData::TQLPlayerPosesNumber] = {
    {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, 0},                                    // None
    {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 75, 5},                                   // Stand
    {{125, 125, 5, 5, 80, 0, 0, 80, 0, 0, 5, 125, -55, 125, -55}, 50, 3},                     // Chair
    {{-5, -5, -5, -5, -140, -30, 0, -140, -30, 0, 0, 0, 60, 0, 60}, 110, 12},                 // BackflipJump
    {{135, 135, 5, 5, 15, -95, 0, 20, -90, 0, -15, 145, -5, 145, -7}, 110, 12},               // BackflipNormal
    {{120, 120, 10, 10, -60, -5, 0, -65, -10, 0, -20, 20, 0, 15, 0}, 110, 12},                // BackflipLongsit
    {{-15, -10, -25, -25, 55, -5, 0, 50, -10, 0, -25, 90, 45, 95, 40}, 110, 12},              // BackflipOpen
    {{5, 120, -10, -10, 35, -10, 0, 30, -5, 0, -35, 100, 45, 5, 0}, 110, 12},                 // BackflipFlash
    {{-5, -5, -5, -5, 20, -5, 0, 20, -10, 0, -25, 5, 0, 5, 0}, 110, 12},                      // BackflipPike
    {{-10, 110, -10, -10, 90, 10, 0, 90, 10, 0, -35, 125, 25, 135, 25}, 110, 12},             // BackflipShuriken
    {{-15, -10, -25, -25, 90, 0, -20, 87, 0, -20, -35, 110, 40, 110, 40}, 110, 12},           // BackflipRodeo
    {{45, 120, -10, -10, -140, -30, 0, 0, 0, 0, -25, 50, -10, 145, 30}, 110, 12},             // BackflipHero
    {{45, 45, 5, 5, 15, -70, -30, 15, -70, -30, 5, 65, -20, 65, -20}, 28.5f, 10},             // Land
    {{35, 35, 10, 10, -145, -20, 0, -145, -20, 0, 10, 20, 10, 20, 10}, 9, 10},                // FrontflipJump
    {{135, 135, 30, 15, 5, -95, 0, 5, -90, 0, 5, 145, -5, 145, -7}, 20, 12},                  // Frontflip
    {{45, 45, 5, 5, 15, -90, -30, 15, -90, -30, 5, 65, -20, 65, -20}, 10, 10},                // FrontflipLanding
    {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0.01f, 0.1f},                             // Ragdoll
};

// The standing jump drives the hips far harder than the rest of the body.
constexpr float BackflipJumpHipTorque = 1200;
constexpr float BackflipJumpHipGain = 13;
}  // namespace

PlayerBodyPoseData::PlayerBodyPoseData(int type, int jointType) {
    if (type < TQLPlayerPoseStand || type >= TQLPlayerPosesNumber || jointType < 0 || jointType >= JointCount) return;
    const PoseRow& row = PoseTable[type];
    _angle = row.angles[jointType];
    _maxMotorTorque = row.maxTorque;
    _motorGain = row.gain;
    if (type == TQLPlayerPoseBackflipJump && jointType <= 1) {
        _maxMotorTorque = BackflipJumpHipTorque;
        _motorGain = BackflipJumpHipGain;
    }
}

}  // namespace game
