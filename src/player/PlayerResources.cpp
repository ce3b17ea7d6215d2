// The athlete's resources and how it is put back on its feet: stamina, lives,
// recovery after an obstacle, the power-ups, spawn points, respawns and resets.
#include "player/Player.h"

#include "level/GameObjective.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Layers.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Renderer.h"
#include "services/SoundManager.h"
#include "services/TimeScale.h"

namespace game {

namespace {
constexpr float SloMoTimeScale = 0.333f;
constexpr int ChainCost = 20;
}  // namespace

// Full stamina returns early, so the delegate is not called when there is nothing to regain.
void Player::UpdateStamina(float deltaTime) {
    if (_stamina == _staminaMax) return;
    _stamina = PlayerRules::RegeneratedStamina(_stamina, _staminaMax, _staminaRegeneration, deltaTime, _practice);
    Report(&IPlayerDelegate::OnStaminaChanged, _stamina / _staminaMax);
}

// Ends the counting of the current trick in either case; passing true does no more than that. The
// pose check keeps a repeated call from costing a second life while the ragdoll pose is set, and
// practice costs none.
void Player::SetAlive(bool alive) {
    _torsoStartTrickAngle = 1;
    if (alive || _pose == PlayerBodyPoseData::TQLPlayerPoseRagdoll) return;
    if (!_practice) {
        _lives -= 1;
        Report(&IPlayerDelegate::OnLifesNumberChanged, _lives);
    }
    SetPose(PlayerBodyPoseData::TQLPlayerPoseRagdoll, false);
}

// Recovery starts only if _recoveringEnabled was set beforehand; otherwise the request just
// restores the obstacle collisions. Ending it clears both flags, and Blink then stops by itself. A
// running blink is stopped before a new one starts, so two never toggle the renderer at once.
void Player::SetRecovering(bool recovering) {
    if (!recovering) {
        _recovering = false;
        _recoveringEnabled = false;
        SetObstacleCollisions(true);
        return;
    }
    _recovering = _recoveringEnabled;
    if (!_recovering) {
        SetObstacleCollisions(true);
        return;
    }
    StopRoutine(_blinkCoroutine);
    _blinkCoroutine = StartRoutine(Blink());
    _recoveryTimer = 0;
    SetObstacleCollisions(false);
}

// The layer numbers are looked up once, on the first call. The two players use separate layers, so
// the recovery of one leaves the other colliding.
void Player::SetObstacleCollisions(bool collide) {
    static const int player = engine::Layers::NameToLayer("Player");
    static const int player2 = engine::Layers::NameToLayer("Player2");
    static const int obstacle = engine::Layers::NameToLayer("Obstacle");
    engine::Physics2D::IgnoreLayerCollision(_player1 ? player : player2, obstacle, !collide);
}

engine::Routine Player::Blink() {
    while (_recovering) {
        if (_renderer) _renderer->SetEnabled(!_renderer->Enabled());
        co_await _waitForSeconds0_25;
    }
    // The loop can end on the hidden half of a blink, so the renderer is switched on again.
    if (_renderer) _renderer->SetEnabled(true);
}

// Slow motion that is already running only marks the new trick for half points; it is neither
// eased in nor reported again. Both power-ups share one sound, played once even if they start
// together.
void Player::StartPowerUps() {
    bool announce = false;
    if (_sloMoTime) {
        _trickSloMoHalfPoints = true;
    } else if (_sloMoEnabled) {
        _sloMoTime = true;
        StartTimeScaleRoutine(true);
        Report(&IPlayerDelegate::OnSloMoPowerUpChanged, this, true);
        _trickSloMoHalfPoints = true;
        announce = true;
    } else {
        _trickSloMoHalfPoints = false;
    }
    if (_lowGravityEnabled) {
        SetRagdollGravityScale(0.5f);
        Report(&IPlayerDelegate::OnLowGravityPowerUpChanged, this, true);
        announce = true;
    }
    if (announce && _soundManager) _soundManager->PlaySloMoInSound();
}

void Player::StopPowerUps() {
    if (_sloMoTime) {
        _sloMoTime = false;
        StartTimeScaleRoutine(false);
        if (_soundManager) _soundManager->PlaySloMoOutSound();
    }
    // Also when low gravity was disarmed during the trick: the ragdoll never keeps half gravity.
    SetRagdollGravityScale(1);
}

// An ease still in progress is stopped first, since two at once would pull the time scale in
// different directions.
void Player::StartTimeScaleRoutine(bool sloMo) {
    StopRoutine(_sloMoCoroutine);
    _sloMoCoroutine = StartRoutine(SetSloMoEnabledRoutine(sloMo));
}

engine::Routine Player::SetSloMoEnabledRoutine(bool enabled) {
    co_await EaseTimeScale(enabled ? SloMoTimeScale : 1.0f);
    // Dropping the handle of the finished routine keeps a later StopRoutine from acting on it.
    _sloMoCoroutine = {};
}

void Player::SetRagdollGravityScale(float scale) {
    for (auto& body : _ragdollRigidBodies) body->SetGravityScale(scale);
}

void Player::StopRigidbodies() {
    _mainRigidbody->SetVelocity({});
    _mainRigidbody->SetAngularVelocity(0);
    for (auto& body : _ragdollRigidBodies) {
        body->SetVelocity({});
        body->SetAngularVelocity(0);
    }
}

// The ragdoll stands still when a foot is down and the joints hold their pose; in the Stand state,
// being on the ground is enough.
bool Player::StandsStill() {
    if (_state == PlayerState::BackflipStand) return AnyFootGrounded() && _isPoseAchieved;
    return _state == PlayerState::Stand && IsOnGround();
}

bool Player::SetSpawnPointByPlayer() {
    if (_lives <= 0 || _freestyle || _ragdollRigidBodies.empty()) return false;
    if (_state == PlayerState::Stand && _recovering) return false;
    if (!StandsStill()) return false;
    // When not animating, the ragdoll shows where the player is, so the place is taken from body 0
    // less _ragdollPositionOffset.
    const engine::Vector3 at = _animating ? transform().Position()
                                          : engine::Vector3(RagdollBody(0).Position() - _ragdollPositionOffset);
    MoveSpawnNode(at, _rightFacing);
    return true;
}

void Player::SetSpawnPointAt(float x, float y) { MoveSpawnNode({x, y, z}, _rightFacing); }

// Facing is stored in the scale of the node, where RespawnAtSpawnPoint reads it back.
void Player::MoveSpawnNode(engine::Vector3 at, bool rightFacing) {
    if (!_spawnNode) return;
    _spawnNode->transform().SetPosition(at);
    _spawnNode->transform().SetLocalScale(rightFacing ? _rightFacingScale : _leftFacingScale);
}

// With lives left and outside freestyle, practice allows a respawn at any moment; otherwise a
// crash must first have lasted more than 1 on _ragdollTimer.
bool Player::CanRespawnByPlayer() {
    if (_lives <= 0 || _freestyle) return false;
    if (_practice) return true;
    if (_state == PlayerState::Ragdoll) return _ragdollTimer > 1;
    return StandsStill();
}

// A permission to recover that was never used is withdrawn too.
void Player::EndRecovery() {
    if (_recovering) SetRecovering(false);
    _recoveringEnabled = false;
}

void Player::ClearTrick() {
    _chainingScore = 0;
    _torsoStartTrickAngle = 1;
    _lastUpdatedTrickScore = 0;
    _scoreMultiplier = 1;
    _objectiveScore = 0;
}

// Keeps the depth and writes the new place to the cached position, the transform and the main body
// alike, so the three agree.
void Player::PlaceAt(engine::Vector2 at) {
    position = {at.x, at.y, z};
    transform().SetPosition(position);
    _mainRigidbody->SetPosition(at);
}

void Player::Respawn(engine::Vector2 at, bool rightFacing) {
    if (_animator) _animator->SetTrigger(_standingHash);
    SetAnimating(true);
    SetRightFacing(rightFacing);
    PlaceAt(at);
}

// Without a spawn node the player comes back where it is, with a scale of 1. The state returned by
// ChooseRespawn replaces the one kept in z for the next respawn.
void Player::RespawnAtSpawnPoint() {
    const engine::Vector3 spawn = _spawnNode ? _spawnNode->transform().Position() : position;
    const float scaleX = _spawnNode ? _spawnNode->transform().LocalScale().x : 1.0f;
    const PlayerRules::RespawnTarget target = PlayerRules::ChooseRespawn(_advanced, _spawnLastObjective, spawn, scaleX);
    _spawnLastObjective.z = target.lastObjectiveState;
    Respawn(target.position, target.rightFacing);
}

void Player::ReportRespawn() {
    Report(&IPlayerDelegate::OnStaminaChanged, 1.0f);
    Report(&IPlayerDelegate::OnTrickScoreChanged, -1, 1, true);
}

// First half of a respawn: the caller then places the player and calls FinishRespawn. With
// spawnSound false, as at an objective, a practice score is kept.
void Player::BeginRespawn(bool spawnSound) {
    EndRecovery();
    StopRigidbodies();
    ResetChainingTricks();
    if (spawnSound && _soundManager) _soundManager->PlaySpawnSound();
    StopPowerUps();
    if (spawnSound && _practice) _score = 0;
    _staminaTrickChainCost = ChainCost;
    _stamina = _staminaMax;
    ClearTrick();
}

// Stand is only queued here. With _state at None, StandsStill answers false until the state has
// changed.
void Player::FinishRespawn() {
    _landingAngle = _landingVelocity = _standAngle = 0;
    _vX = _vY = 0;
    _state = PlayerState::None;
    _nextState = PlayerState::Stand;
}

void Player::ResetAtSpawnPointNormal() {
    if (_lives <= 0 || _freestyle || _ragdollRigidBodies.empty()) return;
    BeginRespawn(true);
    RespawnAtSpawnPoint();
    FinishRespawn();
    if (_practice) Report(&IPlayerDelegate::OnTotalScoreChanged, 0);
    ReportRespawn();
}

void Player::ResetAtSpawnPointByPlayer() {
    if (_ragdollRigidBodies.empty() || !CanRespawnByPlayer()) return;
    RespawnFullyAtSpawnPoint();
}

void Player::RespawnFullyAtSpawnPoint() {
    BeginRespawn(true);
    RespawnAtSpawnPoint();
    FinishRespawn();
    ReportRespawn();
}

// This return takes no life itself, but with none left the player is not brought back.
void Player::ReturnIfOffTheCourse() {
    if (position.y < CourseBottom && _lives > 0) RespawnFullyAtSpawnPoint();
}

void Player::ResetAtNormalObjective(GameObjective* objective) {
    if (_ragdollRigidBodies.empty()) return;
    BeginRespawn(false);
    if (engine::Transform* node = objective ? objective->NormalNode() : nullptr) {
        const bool right = node->LocalScale().x >= 0;
        Respawn(node->Position(), right);
        // The spawn marker moves along, so later respawns that use it start at this objective,
        // with the same facing.
        MoveSpawnNode(node->Position(), right);
    } else {
        // An objective without a respawn node: the spawn marker stays the place to go.
        RespawnAtSpawnPoint();
    }
    FinishRespawn();
    ReportRespawn();
}

// A placed reset stops the bodies, moves the player, turns it right and queues Stand; a continue
// keeps place, motion and state. Both restore lives and stamina, zero the score and disarm the
// power-ups.
void Player::ResetFully(bool place, engine::Vector2 at) {
    if (_ragdollRigidBodies.empty()) return;
    if (place) StopRigidbodies();
    ResetChainingTricks();
    if (place && _player1 && _soundManager) _soundManager->PlaySpawnSound();
    StopPowerUps();
    _score = 0;
    _lives = FullLives;
    _isPanic = false;
    _staminaTrickChainCost = ChainCost;
    _stamina = _staminaMax;
    ClearTrick();
    if (place) {
        // Overwrites the facing kept with the last objective, so ChooseRespawn is not given one
        // from before the reset.
        _spawnLastObjective.z = 0;
        if (_spawnNode) _spawnNode->transform().SetLocalScale(_rightFacingScale);
        Respawn(at, true);
    }
    _sloMoEnabled = false;
    _lowGravityEnabled = false;
    if (place) {
        FinishRespawn();
    } else {
        _landingAngle = _landingVelocity = _standAngle = 0;
        _vX = _vY = 0;
    }
    Report(&IPlayerDelegate::OnTotalScoreChanged, 0);
    Report(&IPlayerDelegate::OnLifesNumberChanged, FullLives);
    ReportRespawn();
    Report(&IPlayerDelegate::OnSloMoPowerUpChanged, this, false);
    Report(&IPlayerDelegate::OnLowGravityPowerUpChanged, this, false);
}

void Player::ResetAtPosition(float x, float y) { ResetFully(true, {x, y}); }

void Player::ResetContinue() { ResetFully(false, {}); }

// A full reset at the spawn node, or on the spot when there is none.
void Player::ResetPlayer() {
    const engine::Vector3 spawn = _spawnNode ? _spawnNode->transform().Position() : position;
    ResetAtPosition(spawn.x, spawn.y);
}

}  // namespace game
