// Poses of the ragdoll: the trick program, setting a pose with its spin and take-off
// impulses, and the panic.
#include "player/Player.h"

#include "level/GameObjective.h"
#include "platform/physics/Rigidbody2D.h"

#include <cmath>

namespace game {

namespace {
constexpr float DegToRad = 0.017453292f;
constexpr int SlotCount = 6;

// Spin of each backflip kind (poses 4 to 11): after a standing jump, after a front-flip jump.
struct BackflipSpin {
    float afterBackflipJump;
    float afterFrontflipJump;
};
// Indexed by pose minus TQLPlayerPoseBackflipNormal: pose 6 takes entry 2, which gives 2.2 after a
// standing jump and 7 after a front-flip jump.
constexpr BackflipSpin BackflipSpins[8] = {{1.1f, 4}, {2, 6}, {2.2f, 7}, {3.5f, 7}, {4, 9}, {2.5f, 7}, {2.5f, 7}, {4, 9}};

// Angular impulses of a panic, right-facing: (body, impulse) in order.
struct PanicImpulse {
    int body;
    float impulse;
};
constexpr PanicImpulse StandPanic[] = {{0, 0.333f}, {10, 0.12f}, {4, 0.16f},   {12, 0.025f}, {6, 0.025f}, {13, 0.45f},
                                       {7, 0.92f},  {14, -0.1f}, {8, -0.32f}, {15, 0.32f},  {9, 0.32f}};
constexpr PanicImpulse ChairPanic[] = {{10, 0.666f}, {4, 0.5f},  {12, 0.025f}, {6, 0.025f},
                                       {13, 0.4f},   {7, -0.12f}, {14, -0.3f}, {8, 0.12f}};
}  // namespace

// Steps _poseIndex round the six slots, skipping empty ones, and sets the first pose it finds.
// Once the current slot holds the landing pose it stays there and sets nothing more, until
// _poseIndex is put back to 0. Some slot must hold a pose, or the loop would not end.
int Player::NextPose() {
    while (_selectedPoses[static_cast<size_t>(_poseIndex)] != PlayerBodyPoseData::TQLPlayerPoseLand) {
        _poseIndex = (_poseIndex + 1) % SlotCount;
        const int pose = _selectedPoses[static_cast<size_t>(_poseIndex)];
        if (pose != PlayerBodyPoseData::TQLPlayerPoseNone) {
            SetPose(pose, false);
            return pose;
        }
    }
    return PlayerBodyPoseData::TQLPlayerPoseLand;
}

// The pose now chosen for the second backflip goes into the search as well. The result is the
// index plus one, whereas NextSecondBackflip returns the plain index.
int Player::NextFirstBackflip() {
    _backflip1Index = PlayerRules::NextFlipIndex(PlayerBackflipsFirst.data(), _backflipsFirstAvailable.data(),
                                                 static_cast<int>(PlayerBackflipsFirst.size()), _backflip1Index,
                                                 PlayerBackflipsSecond[static_cast<size_t>(_backflip2Index)]);
    _selectedPoses[3] = PlayerBackflipsFirst[static_cast<size_t>(_backflip1Index)];
    return _backflip1Index + 1;
}

int Player::NextSecondBackflip() {
    _backflip2Index = PlayerRules::NextFlipIndex(PlayerBackflipsSecond.data(), _backflipsSecondAvailable.data(),
                                                 static_cast<int>(PlayerBackflipsSecond.size()), _backflip2Index,
                                                 PlayerBackflipsFirst[static_cast<size_t>(_backflip1Index)]);
    _selectedPoses[4] = PlayerBackflipsSecond[static_cast<size_t>(_backflip2Index)];
    return _backflip2Index;
}

void Player::ApplyMiddleTorsoAngularImpulse(float impulse) {
    RagdollBody(1).AddTorque(_angularImpulseBoost * impulse, engine::ForceMode2D::Impulse);
}

// Aims the joints at the pose, then applies the impulses or the judgement that belong to it. Only
// the stand pose returns a grade; the others return None. _lastPose is written at the very end,
// because the backflip spin depends on the pose that came before.
PlayerResults Player::SetPose(int pose, bool boostJump) {
    _pose = pose;
    _isPoseAchieved = true;
    _tryToLand = false;
    for (auto& joint : _bodyPartJoints) joint.SetPose(pose, _rightFacing);

    PlayerResults result = PlayerResults::None;
    bool freeze = false;
    switch (pose) {
        case PlayerBodyPoseData::TQLPlayerPoseStand: result = GradeLanding(freeze); break;
        case PlayerBodyPoseData::TQLPlayerPoseChair:
            _isPanic = false;
            _panicY = position.y - 1.25f;
            // Scoring measures the next flip from this whole turn, so a slight lean in the chair
            // does not count as rotation.
            _torsoStartTrickAngle = PlayerRules::NearestTurn(RagdollBody(0).Rotation()) * 360;
            ResetChainingTricks();
            break;
        case PlayerBodyPoseData::TQLPlayerPoseBackflipJump: _trickFrontFlipHalfPoints = false; break;
        case PlayerBodyPoseData::TQLPlayerPoseLand:
        case PlayerBodyPoseData::TQLPlayerPoseFrontflipLanding: ApplyLandingSpinBrake(); break;
        case PlayerBodyPoseData::TQLPlayerPoseFrontflipJump: ApplyTakeOff(boostJump); break;
        case PlayerBodyPoseData::TQLPlayerPoseFrontflip:
            _trickFrontFlipHalfPoints = true;
            ApplyMiddleTorsoAngularImpulse(_rightFacing ? -2.0f : 2.0f);
            break;
        default:
            if (pose >= PlayerBodyPoseData::TQLPlayerPoseBackflipNormal && pose <= PlayerBodyPoseData::TQLPlayerPoseBackflipHero) {
                _trickFrontFlipHalfPoints = false;
                ApplyBackflipSpin(pose);
            }
            break;
    }
    // Only a survived landing asks for a freeze, so setting another pose unlocks the calves. Both
    // are switched together, which is why the left one can answer for the pair.
    engine::Rigidbody2D& leftCalf = RagdollBody(11);
    if (freeze != leftCalf.FreezeRotation()) {
        leftCalf.SetFreezeRotation(freeze);
        RagdollBody(14).SetFreezeRotation(freeze);
    }
    _lastPose = pose;
    return result;
}

// A backflip that follows neither of the two jumps gets no new spin.
void Player::ApplyBackflipSpin(int pose) {
    const BackflipSpin& spin = BackflipSpins[pose - PlayerBodyPoseData::TQLPlayerPoseBackflipNormal];
    const float facing = _rightFacing ? 1.0f : -1.0f;
    if (_lastPose == PlayerBodyPoseData::TQLPlayerPoseBackflipJump) {
        ApplyMiddleTorsoAngularImpulse(facing * spin.afterBackflipJump);
    } else if (_lastPose == PlayerBodyPoseData::TQLPlayerPoseFrontflipJump) {
        const engine::Rigidbody2D& torso = RagdollBody(1);
        // The front-flip jump has already set the torso turning, so that spin is cancelled first:
        // right-facing, a table value of 4 with a present spin term of -1 gives an impulse of 5
        // before the boost.
        ApplyMiddleTorsoAngularImpulse(facing * spin.afterFrontflipJump - torso.AngularVelocity() * DegToRad * torso.Mass());
    }
}

// Works against the torso's present spin with a fifth of it, so the direction corrects itself and
// a still torso gets nothing.
void Player::ApplyLandingSpinBrake() {
    const engine::Rigidbody2D& torso = RagdollBody(1);
    ApplyMiddleTorsoAngularImpulse(-0.2f * torso.AngularVelocity() * DegToRad * torso.Mass());
}

// Launches the front-flip jump, alone or as a link in a chain. A chained flip must be scored
// before _torsoStartTrickAngle and the trick flags are overwritten further down, since its points
// are built from them.
void Player::ApplyTakeOff(bool boostJump) {
    float spin, b, u;
    float startAngle = PlayerRules::NearestTurn(RagdollBody(0).Rotation()) * 360;
    if (_chainingTricks) {
        // Chained from the touch-down just evaluated.
        spin = _controllerRight ? -2.5f : ((_controllerLeft || _rightFacing) ? 2.5f : -2.5f);
        const float deviation = PlayerRules::Deviation(_landingAngle);
        b = std::clamp(deviation / 3.1415927f * 0.25f, -1.0f, 1.0f);
        // Advanced play or a started objective pushes slightly against the landing error: a
        // deviation of 0.4 gives 0.4 / 3.1415927 * 0.25 = 0.032, then -0.021. Otherwise there is
        // no such push and a fixed lift of 1.
        if (_advanced || (_objective && _objective->StartAccepted())) {
            b = -0.666f * b;
            u = _vY;
        } else {
            b = 0;
            u = 1;
        }
        const float turned = std::fabs(_torsoStartTrickAngle - PlayerRules::NearestTurn(_landingAngle) * 360) - std::fabs(deviation);
        _chainingScore += PlayerRules::ScaleLive(CalculateTrickScoreForFlipAngle(turned), TrickFlags());
        _scoreMultiplier += 1;
    } else {
        ResetChainingTricks();
        spin = _rightFacing ? -2.5f : 2.5f;
        b = 0;
        u = 0;
    }
    _torsoStartTrickAngle = startAngle;
    _trickDoubleBackflipPose = false;
    _trickFrontFlipHalfPoints = false;
    ApplyMiddleTorsoAngularImpulse(spin);

    const float e = boostJump ? 8.0f : 6.0f;
    const float c = boostJump ? 1.333f : (_chainingTricks ? 1.15f : 1.1f);
    // Sprint adds sideways speed only when _vX is beyond 2 either way, so a chain at walking speed
    // gets just the lift from it.
    const float sprintX = _vX > 2 ? _sprint * 1.333f : (_vX < -2 ? -_sprint * 1.333f : 0.0f);
    // Scaling by mass makes the impulse a plain change of speed for each body. Horizontally the
    // old speed cancels out, leaving _vX plus the extras. Vertically, a plain jump without sprint
    // while falling at 5 gets 6 + 1.1 * 5 = 11.5 and leaves at 6.5.
    for (auto& ref : _ragdollRigidBodies) {
        engine::Rigidbody2D& body = *ref;
        const engine::Vector2 v = body.Velocity();
        const float hx = b + (_vX - v.x) + sprintX;
        const float hy = u + (e - c * v.y) + _sprint * 0.333f;
        body.AddForce(engine::Vector2{hx, hy} * body.Mass(), engine::ForceMode2D::Impulse);
    }
    _sprint = 0;
}

void Player::Panic() {
    _isPanic = true;
    for (auto& joint : _bodyPartJoints) joint.SetPanic();
    const float facing = _rightFacing ? 1.0f : -1.0f;
    auto apply = [&](const auto& impulses) {
        for (const PanicImpulse& p : impulses) RagdollBody(p.body).AddTorque(facing * p.impulse, engine::ForceMode2D::Impulse);
    };
    if (_pose == PlayerBodyPoseData::TQLPlayerPoseStand) apply(StandPanic);
    else if (_pose == PlayerBodyPoseData::TQLPlayerPoseChair) apply(ChairPanic);
}

}  // namespace game
