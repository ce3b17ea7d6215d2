// Landing of the ragdoll: touch-down evaluation, the landing grade, trick points,
// chaining, the objective's start, chain and finish checks and the landing upkeep.
#include "player/Player.h"

#include "level/GameObjective.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Rigidbody2D.h"
#include "services/Haptics.h"
#include "services/SoundManager.h"

#include <cmath>

namespace game {

namespace {
constexpr float DegToRad = 0.017453292f;
constexpr float HardLandingSpeed = 10;
constexpr float BoomSpeed = 16;
constexpr float MaxStandCorrection = 5;
constexpr int LiveScoreHiddenRemainder = 240;
}  // namespace

// Joints are driven first, even in the ragdoll state, where nothing else runs. A pending
// _tryToLand outside the stand pose is resolved once: the chain paid with stamina is tried first,
// then the beginner's chain, and only if both refuse does LandOnFeet grade the landing. With
// nothing pending, only the stand and chair poses go on.
void Player::UpdateAntReturnResult(float elapsed) {
    for (auto& joint : _bodyPartJoints) joint.Update();
    if (_state == PlayerState::Ragdoll) return;
    const bool standPose = _pose == PlayerBodyPoseData::TQLPlayerPoseStand;
    if (_tryToLand && !standPose) {
        _tryToLand = false;
        _poseIndex = 0;
        if (TryChainByButton() || TryChainOnBeginnerArea()) return;
        LandOnFeet();
        return;
    }
    if (!_tryToLand && !standPose && _pose != PlayerBodyPoseData::TQLPlayerPoseChair) return;
    if (AnyFootGrounded()) {
        if (standPose) UpdateStandingOnFeet(elapsed);
        return;
    }
    // GradeLanding and the chair pose put _panicY 1.85 and 1.25 below the height at which they
    // ran, so a small drop does not panic. _isPanic keeps the impulses from repeating on the next
    // call.
    if (!_isPanic && position.y < _panicY) Panic();
}

// Chains into another flip if the landing is straight enough. Right wins over left, and both over
// up or down, which chain with zero horizontal speed. Stamina is spent only after a direction is
// found, so a refused chain costs nothing.
bool Player::TryChainByButton() {
    if (!_controllerAction || _stamina < static_cast<float>(_staminaTrickChainCost) ||
        !(std::fabs(PlayerRules::Deviation(_landingAngle)) < PlayerLandingChaining))
        return false;
    float direction;
    if (_controllerRight) direction = 1;
    else if (_controllerLeft) direction = -1;
    else if (_controllerUp || _controllerDown) direction = 0;
    else return false;
    _chainingTricks = true;
    _stamina -= static_cast<float>(_staminaTrickChainCost);
    Report(&IPlayerDelegate::OnStaminaChanged, _stamina / _staminaMax);
    _nextState = PlayerState::FrontflipJump;
    _vX = direction * (_toggleRun ? 4.0f : 2.0f);
    return true;
}

// The chain for players without _advanced: it costs no stamina and takes its speed from the
// touched objective. A vertical velocity of zero means no override and leaves _vY as it was.
bool Player::TryChainOnBeginnerArea() {
    GameObjective* objective = _objective.Get();
    if (_advanced || !objective || !objective->ChainContactingPlayerBeginner(gameObject()) ||
        !(std::fabs(PlayerRules::Deviation(_landingAngle)) < PlayerLandingChaining))
        return false;
    _chainingTricks = true;
    _nextState = PlayerState::FrontflipJump;
    _vX = objective->GetChainVelocityX(gameObject());
    const float vy = objective->GetChainVelocityY(gameObject());
    if (vy != 0) _vY = vy;
    return true;
}

void Player::LandOnFeet() {
    const float v = _landingVelocity;
    if (v > HardLandingSpeed) {
        // A speed of 21 reports (21 - 10) / 11 = 1; faster landings go above 1, since nothing
        // clamps the value.
        Report(&IPlayerDelegate::OnHardLanding, (v - HardLandingSpeed) / 11);
        if (v > BoomSpeed && _soundManager) _soundManager->PlayBoomSound();
    }
    PlayImpactHitSound();
    // Clears _sloMoTime but leaves _trickSloMoHalfPoints, so GradeLanding, reached through SetPose
    // below, still knows that the trick was done in slow motion.
    StopPowerUps();
    _tryToLand = false;
    _poseIndex = 0;
    const PlayerResults grade = SetPose(PlayerBodyPoseData::TQLPlayerPoseStand, false);
    Report(&IPlayerDelegate::OnLandedWithResult, grade);
}

void Player::UpdateStandingOnFeet(float elapsed) {
    if (std::fabs(RagdollBody(8).Velocity().y) < 0.01f) {
        for (auto& body : _ragdollRigidBodies) {
            const engine::Vector2 v = body->Velocity();
            body->SetVelocity({v.x * 0.75f, v.y});
        }
    }
    // The old value reveals the call in which the last joint reaches its pose. The finish check
    // runs on that change only, while stamina and steering run on each call with the pose held.
    const bool was = _isPoseAchieved;
    _isPoseAchieved = true;
    for (auto& joint : _bodyPartJoints) {
        if (!joint.IsPoseAchieved()) {
            _isPoseAchieved = false;
            return;
        }
    }
    UpdateStamina(elapsed);
    if (_controllerLeft) {
        _nextState = _toggleRun ? PlayerState::Run : PlayerState::Walk;
        _vX = _toggleRun ? -4.0f : -2.0f;
    } else if (_controllerRight) {
        _nextState = _toggleRun ? PlayerState::Run : PlayerState::Walk;
        _vX = _toggleRun ? 4.0f : 2.0f;
    } else if (_controllerUp) {
        JumpAndHang();
    }
    if (!was && _objective) CheckObjectiveFinish();
}

// Expects a non-null _objective. Touching the finish of a started objective completes it;
// otherwise a current objective whose start is no longer touched is dropped, along with its
// waiting score.
void Player::CheckObjectiveFinish() {
    GameObjective* objective = _objective.Get();
    if (objective->StartAccepted() && objective->FinishContactingPlayer(gameObject())) {
        objective->SetFinishAccepted(true);
        if (objective->Completed()) {
            UpdateTrickFinalScore(0);
            _objectiveScore = 0;
            return;
        }
        // Pays the score that GradeLanding held back until the finish was reached.
        if (_objectiveScore != 0) UpdateTrickFinalScore(_objectiveScore);
        _objectiveScore = 0;
        objective->SetCompleted(!_practice);
        if (_practice && objective->Marker()) objective->Marker()->SetActive(false);
        objective->SetCurrent(false);
        if (_soundManager) _soundManager->PlayScratchSuccessSound();
        Report(&IPlayerDelegate::OnPlayerCompletedObjective, this, objective);
        _objective = nullptr;
        Report(&IPlayerDelegate::OnObjective, nullptr);
        return;
    }
    if (objective->Current() && !objective->StartContactingPlayer(gameObject())) {
        DropObjective();
        UpdateTrickFinalScore(0);
        _objectiveScore = 0;
        if (!_advanced) _nextState = PlayerState::ResetAtLastObjectiveNormalWait;
    }
}

// Runs inside SetPose for the stand pose; freeze tells SetPose whether to lock the rotation of the
// calves. Clearing _isPoseAchieved makes UpdateStandingOnFeet wait for the joints again, and so
// check the finish after this landing.
PlayerResults Player::GradeLanding(bool& freeze) {
    _isPoseAchieved = false;
    _isPanic = false;
    _panicY = position.y - 1.85f;
    const float a = _landingAngle;
    const float deviation = std::fabs(PlayerRules::Deviation(a));
    // Too large a deviation is a crash. SetAlive re-enters SetPose with the ragdoll pose, which
    // replaces the stand pose that the outer call has just set. The negated comparison also sends
    // a NaN deviation here.
    if (!(deviation < PlayerLandingAngleTreshold)) {
        SetAlive(false);
        ResetChainingTricks();
        _nextState = PlayerState::Ragdoll;
        freeze = false;
        return PlayerResults::Dead;
    }
    for (auto& body : _ragdollRigidBodies) {
        const engine::Vector2 v = body->Velocity();
        body->SetVelocity({v.x * 0.1f, v.y * 0.5f});
        body->SetAngularVelocity(body->AngularVelocity() * 0.1f);
    }
    const PlayerResults grade = PlayerRules::LandingGrade(deviation);
    if (grade == PlayerResults::LandingSlopy) {
        if (_soundManager) _soundManager->PlaySlopySound();
        if (_haptics) _haptics->PlaySoft();
    }
    _standAngle = PlayerRules::NearestTurn(a) * 360;
    const int points = PlayerRules::ScaleLanding(
        CalculateTrickScoreForFlipAngle(std::fabs(_torsoStartTrickAngle - _standAngle) - deviation), TrickFlags());
    const int total = _chainingScore + points;
    // With a started objective the total waits in _objectiveScore for CheckObjectiveFinish; in
    // practice or freestyle it is paid at once; otherwise it is lost. ResetChainingTricks must
    // come after this, because it zeroes the _chainingScore and the double-backflip flag read
    // above.
    _objectiveScore = 0;
    if (_objective && _objective->StartAccepted()) _objectiveScore = total;
    else if (_practice || _freestyle) UpdateTrickFinalScore(total);
    ResetChainingTricks();
    _nextState = PlayerState::BackflipStand;
    freeze = true;
    return grade;
}

int Player::CalculateTrickScoreForFlipAngle(float angle) const { return PlayerRules::TrickPoints(angle); }

PlayerRules::TrickFlags Player::TrickFlags() const {
    return {_trickDoubleBackflipPose, _trickSloMoHalfPoints, _trickFrontFlipHalfPoints};
}

// Sends the running score only when it has changed and its last three digits exceed 240: 1241 is
// reported, 1240 and 200 are not. The stored score is updated either way.
void Player::UpdateTrickScore(int score) {
    if (score == _lastUpdatedTrickScore) return;
    _lastUpdatedTrickScore = score;
    if (score % 1000 > LiveScoreHiddenRemainder) Report(&IPlayerDelegate::OnTrickScoreChanged, score, _scoreMultiplier, false);
}

// Closes the trick: 500 points at multiplier 3 add 1500 to the total and, outside practice, 1500
// experience. The multiplier is reset only after the reports that need it. In practice the total
// is zeroed as well, so the next trick counts from nothing.
void Player::UpdateTrickFinalScore(int score) {
    // The value 1 marks that no trick is running; real start angles come from NearestTurn times
    // 360.
    _torsoStartTrickAngle = 1;
    _chainingScore = 0;
    _lastUpdatedTrickScore = score;
    _score += score * _scoreMultiplier;
    Report(&IPlayerDelegate::OnTotalScoreChanged, _score);
    Report(&IPlayerDelegate::OnTrickScoreChanged, score, _scoreMultiplier, true);
    if (_practice) {
        _scoreMultiplier = 1;
        _score = 0;
    } else {
        Report(&IPlayerDelegate::OnAddExperience, score * _scoreMultiplier);
        _scoreMultiplier = 1;
    }
}

void Player::ResetChainingTricks() {
    _chainingTricks = false;
    _chainingScore = 0;
    _lastUpdatedTrickScore = 0;
    _trickDoubleBackflipPose = false;
}

// The third value is no coordinate: it holds the facing, 1 for right and -1 for left.
void Player::SetLastObjectiveSpawnAt(float x, float y) { _spawnLastObjective = {x, y, _rightFacing ? 1.0f : -1.0f}; }

// Values the flip as turned so far and adds the links already chained. It stays silent while a
// landed score waits in _objectiveScore, and when no mode would pay for the trick.
void Player::UpdateLiveTrickScore() {
    if (_torsoStartTrickAngle == 1 || _objectiveScore != 0) return;
    if (!(_practice || _freestyle || (_objective && _objective->StartAccepted()))) return;
    const int points = PlayerRules::ScaleLive(
        CalculateTrickScoreForFlipAngle(std::fabs(_torsoStartTrickAngle - RagdollBody(15).Rotation())), TrickFlags());
    UpdateTrickScore(points + _chainingScore);
}

void Player::DropObjective() {
    _objective->SetCurrent(false);
    _objective = nullptr;
    Report(&IPlayerDelegate::OnObjective, nullptr);
}

// Each request flag is cleared before it is acted on, so a check runs once per request. _objective
// is read again for the chain check, because a failed start check drops it.
void Player::CheckObjectiveStartAndChain() {
    if (GameObjective* objective = _objective.Get(); objective && objective->CheckStartContactingPlayer()) {
        objective->SetCheckStartContactingPlayer(false);
        if (objective->StartContactingPlayer(gameObject())) {
            const engine::Vector3 at = objective->transform().Position();
            SetLastObjectiveSpawnAt(at.x, at.y);
            _chainingScore = 0;
            objective->SetStartAccepted(true);
            _scoreMultiplier = 1;
        } else {
            objective->SetStartAccepted(false);
            DropObjective();
        }
    }
    if (GameObjective* objective = _objective.Get(); objective && objective->CheckChainContactingPlayer()) {
        objective->SetCheckChainContactingPlayer(false);
        if (objective->StartAccepted() && objective->ChainContactingPlayer(gameObject())) {
            if (_soundManager) _soundManager->PlayMultiFlipSound();
        } else {
            objective->SetStartAccepted(false);
            DropObjective();
            _objectiveScore = 0;
            UpdateTrickFinalScore(0);
        }
    }
}

void Player::UpkeepLandingPoses() {
    if (_pose == PlayerBodyPoseData::TQLPlayerPoseStand) {
        for (int foot : {12, 15}) {
            engine::Rigidbody2D& body = RagdollBody(foot);
            const engine::Vector2 v = body.Velocity();
            body.SetVelocity({v.x * 0.05f, v.y});
        }
        // The turn is limited to 5 degrees per call: a calf at 352 with _standAngle 360 goes to
        // 357, then to 360. The rotation is set directly because SetPose has frozen it for this
        // pose.
        for (int calf : {11, 14}) {
            engine::Rigidbody2D& body = RagdollBody(calf);
            const float rotation = body.Rotation();
            body.SetRotation(rotation + std::clamp(_standAngle - rotation, -MaxStandCorrection, MaxStandCorrection));
        }
    } else if (_pose == PlayerBodyPoseData::TQLPlayerPoseLand || _pose == PlayerBodyPoseData::TQLPlayerPoseFrontflipLanding) {
        // An angular impulse divided by the inertia is the change of spin, so this takes about a
        // tenth of each body's spin per call, whatever its size.
        for (auto& body : _ragdollRigidBodies)
            body->AddTorque(-0.1f * body->AngularVelocity() * DegToRad * body->Inertia(), engine::ForceMode2D::Impulse);
    }
}

}  // namespace game
