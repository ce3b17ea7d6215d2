// States and movement of the athlete: input operations, entry actions, the animated
// frame update and the forces on the animated body.
#include "player/Player.h"

#include "level/Elevator.h"
#include "level/GameObjective.h"
#include "platform/anim/Animator.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CapsuleCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "services/SoundManager.h"

#include <cmath>

namespace game {

namespace {
constexpr float WalkSpeed = 2;
constexpr float RunSpeed = 4;
// Limits the horizontal impulse of one MoveAnimatedBody call, so a large speed change is spread
// over several calls.
constexpr float MaxMovementImpulse = 15;
// Share of the horizontal speed taken away per call while airborne, here one percent.
constexpr float AirBraking = -0.01f;
constexpr float AnimatedBuoyancy = 50;
constexpr float RagdollBuoyancy = 5;
// EnterClimbJump aims the top of the jump this far below the pull-up position, raised by the
// margin that follows.
constexpr float ClimbApexBelowLedge = 2.2f;
constexpr float ClimbApexMargin = 0.075f;
constexpr float ClimbAimShort = 0.15f;
constexpr float HardFallSpeed = 10;
constexpr float BoomSpeed = 16;
// Subtracting this from the current time gives infinity, which lies outside every double press
// window.
constexpr float NoTap = -std::numeric_limits<float>::infinity();
// A fall slower than this for longer than that has stopped short of the ground.
constexpr float StoppedFallSpeed = 0.05f;
constexpr float StoppedFallSeconds = 0.5f;

bool OnFoot(PlayerState state) {
    return state == PlayerState::Stand || state == PlayerState::Walk || state == PlayerState::Run;
}

bool Swimming(PlayerState state) {
    return state == PlayerState::SwimStill || state == PlayerState::Swim || state == PlayerState::ExitWater;
}
}  // namespace

// A request waits in _nextState until _state takes it over; in between, the input methods use this
// to leave a crash alone.
bool Player::CrashPending() const { return _nextState == PlayerState::Ragdoll && _state != PlayerState::Ragdoll; }
bool Player::LandingPending() const { return _nextState == PlayerState::BackflipStand && _state != PlayerState::BackflipStand; }

// Turns one press of the action button into the next state of the flip sequence. It only requests
// through _nextState; poses, sounds and power-ups follow when EnterState handles the request.
void Player::Action() {
    if (_lives <= 0) return;
    if (_recovering) SetRecovering(false);
    _recoveringEnabled = false;
    // A crash or a landing waiting for the next step is not undone by a button: a flip
    // phase entered over a landing left the athlete standing in a flip state for good.
    if (CrashPending() || LandingPending()) return;
    switch (_state) {
        case PlayerState::Stand:
        case PlayerState::BackflipStand: _nextState = PlayerState::BackflipChair; break;
        case PlayerState::Walk:
        case PlayerState::Run:
            if (IsOnGround()) _nextState = PlayerState::FrontflipJump;
            break;
        case PlayerState::Swim: _nextState = PlayerState::FrontflipJump; break;
        case PlayerState::SwimStill: _nextState = PlayerState::ExitWater; break;
        case PlayerState::BackflipChair: _nextState = PlayerState::BackflipJump; break;
        case PlayerState::BackflipJump: _nextState = PlayerState::Backflip1; break;
        case PlayerState::Backflip1:
            // A zero in pose slot 4 means there is no second flip pose, so the flip goes straight
            // to its landing pose.
            _nextState = _selectedPoses[4] != 0 ? PlayerState::Backflip2 : PlayerState::BackflipLanding;
            break;
        case PlayerState::Backflip2: _nextState = PlayerState::BackflipLanding; break;
        case PlayerState::FrontflipJump: {
            const bool forward = _rightFacing ? _controllerRight : _controllerLeft;
            const bool back = _rightFacing ? _controllerLeft : _controllerRight;
            bool backflip;
            // Back is tested first and so wins when both directions are held. With no direction
            // held at all, the current spin decides.
            if (back) backflip = true;
            else if (forward || _controllerUp) backflip = false;
            else if (_controllerDown) backflip = true;
            else backflip = _rightFacing ? GetAngularVelocity() >= 0 : GetAngularVelocity() < 0;  // turning backwards
            _nextState = backflip ? PlayerState::FrontBackflip1 : PlayerState::Frontflip;
            break;
        }
        case PlayerState::Frontflip:
        case PlayerState::FrontBackflip2: _nextState = PlayerState::FrontflipLanding; break;
        case PlayerState::FrontBackflip1:
            _nextState = _selectedPoses[4] != 0 ? PlayerState::FrontBackflip2 : PlayerState::FrontflipLanding;
            break;
        case PlayerState::Ragdoll:
            // The press is ignored until the ragdoll timer has passed 1, the same wait
            // MoveHorizontally demands before getting up.
            if (_ragdollTimer <= 1) break;
            // Advanced play gets up on the spot, otherwise the athlete goes back through the reset
            // state.
            if (_advanced) {
                _nextState = PlayerState::Stand;
                if (_soundManager) _soundManager->PlayStepSound();
            } else {
                _nextState = PlayerState::ResetAtLastObjectiveNormal;
            }
            break;
        default: break;
    }
}

void Player::MoveLeft() { MoveHorizontally(-1); }
void Player::MoveRight() { MoveHorizontally(1); }

void Player::MoveHorizontally(int direction) {
    if (_lives <= 0 || CrashPending()) return;
    // A direction pressed on foot during a sprint is ignored here; UpdateSprint picks up the held
    // direction once the sprint has run out.
    const bool onFoot = OnFoot(_state) && _sprint == 0;
    const bool landed = _state == PlayerState::BackflipStand && _isPoseAchieved && _sprint == 0;
    const bool gettingUp = _state == PlayerState::Ragdoll && _ragdollTimer > 1;
    if (onFoot || landed || gettingUp) {
        StartMoving(direction);
    } else if (Swimming(_state)) {
        // ExitWater swims off like SwimStill, so the athlete is never left floating in it.
        _nextState = PlayerState::Swim;
        _vX = static_cast<float>(direction) * WalkSpeed;
    }
}

void Player::StartMoving(int direction) {
    // _vX has to be set along with the request, because entering Walk or Run takes the facing from
    // its sign.
    _nextState = _toggleRun ? PlayerState::Run : PlayerState::Walk;
    _vX = static_cast<float>(direction) * (_toggleRun ? RunSpeed : WalkSpeed);
}

void Player::StopMoving() {
    if (_lives <= 0 || CrashPending()) return;
    switch (_state) {
        case PlayerState::Walk:
        case PlayerState::Run:
            // Letting go of the direction as the action button goes down still jumps.
            if (_sprint == 0 && _nextState != PlayerState::FrontflipJump) _nextState = PlayerState::Stand;
            break;
        case PlayerState::Swim:
            _nextState = PlayerState::SwimStill;
            _vX = 0;
            break;
        case PlayerState::FrontflipJump:
        case PlayerState::Frontflip:
        case PlayerState::FrontflipLanding:
            // In a chain of tricks the run-up speed is kept for the next take-off.
            if (!_chainingTricks) _vX = 0;
            break;
        default: break;
    }
}

// Returns true only when a climb was requested. Both ways in need contact with a pull-up area, and
// from Stand the feet must be on the ground as well.
bool Player::JumpAndHang() {
    if (_lives <= 0 || CrashPending()) return false;
    if (_state == PlayerState::BackflipStand && _isPoseAchieved && _pullUpAreaContactCount != 0) {
        _nextState = PlayerState::ClimbCrouch;
        return true;
    }
    if (_state == PlayerState::Stand && _pullUpAreaContactCount != 0 && IsOnGround()) {
        _nextState = PlayerState::ClimbCrouch;
        return true;
    }
    return false;
}

void Player::SetToggleRun(bool value) {
    if (_lives <= 0) return;
    // The toggle is stored even when the state allows no change now, since StartMoving reads it at
    // the next start.
    _toggleRun = value;
    if (CrashPending()) return;
    if (!OnFoot(_state) && _state != PlayerState::BackflipStand) return;
    const float now = engine::Time::TimeSinceStart();
    // A walk or run asked for in this frame (a direction pressed with the toggle) counts as
    // begun, in the direction it goes.
    const PlayerState moving = UpcomingState();
    const bool started = (moving == PlayerState::Walk || moving == PlayerState::Run) && _vX != 0;
    // The direction comes from _vX when a move has been requested, because _rightFacing is only
    // updated after the move is entered.
    const float facing = started ? (_vX > 0 ? 1.0f : -1.0f) : (_rightFacing ? 1.0f : -1.0f);
    // A press within half a second of the last one is a sprint tap, while a later press only
    // switches between walking and running.
    if (now - _sprintTapTimestamp < PlayerRules::DoublePressWindow) {
        // A release inside the window changes no speed, so the run is still going when the second
        // press arrives.
        if (!value) return;
        if (_stamina > 0) {
            if (_state != PlayerState::Run) _nextState = PlayerState::Run;
            // Each tap adds 0.75 up to 3, so four quick taps come close to the maximum, less what
            // decays between them.
            _sprint = std::min(_sprint + PlayerRules::SprintStep, PlayerRules::SprintMax);
            _vX = RunSpeed * facing;
        }
        // The window restarts with every tap, even with no stamina left, so a series of taps stays
        // a series.
        _sprintTapTimestamp = now;
        return;
    }
    if (!value) {
        if (moving == PlayerState::Run) {
            _nextState = PlayerState::Walk;
            _vX = WalkSpeed * facing;
        }
        return;
    }
    if (moving == PlayerState::Walk) {
        _nextState = PlayerState::Run;
        _vX = RunSpeed * facing;
    }
    _sprintTapTimestamp = now;
}

void Player::SetControllerUp(bool held) {
    _controllerUp = held;
    if (!_elevator) return;
    if (held) _elevator->Up();
    else _elevator->Stop();
}

void Player::SetControllerDown(bool held) {
    _controllerDown = held;
    if (!_elevator) return;
    if (held) _elevator->Down();
    else _elevator->Stop();
}

// Shared start of the flip phases. In water it requests SwimStill and returns false, and the
// caller must then leave without setting a pose.
bool Player::EnterFlipPhase(FlipPowerUps powerUps) {
    if (_soundManager) _soundManager->PlaySwishSound();
    // Stop ends the power-ups wherever the athlete is, StopInWater ends them only below, and Keep
    // leaves them running in both cases.
    if (powerUps == FlipPowerUps::Stop) StopPowerUps();
    if (_waterContactCount <= 0) return true;
    if (powerUps == FlipPowerUps::StopInWater) StopPowerUps();
    _nextState = PlayerState::SwimStill;
    return false;
}

// Carries out what belongs to entering a state; the old state matters where the way in changes the
// work. False means the entry was turned down and _nextState already holds the replacement.
bool Player::EnterState(PlayerState next, PlayerState old) {
    switch (next) {
        case PlayerState::Stand:
            _pose = 0;
            // Undoes the climb, which switched the capsules off in EnterClimbJump and set gravity
            // to 0 at the top of the jump.
            SetBodyCapsulesEnabled(true);
            _mainRigidbody->SetGravityScale(1);
            SetAnimating(true);
            _vX = _vY = 0;
            if (_animator) _animator->SetFloat(_movingSpeedHash, 0);
            SetWalkingColliders(false);
            if (old == PlayerState::Ragdoll) SetRecovering(true);
            // The swimming clips lead nowhere but back to the stand.
            if (Swimming(old) && _animator) _animator->SetTrigger(_standingHash);
            return true;
        case PlayerState::Walk:
        case PlayerState::Run:
            _pose = 0;
            SetAnimating(true);
            SetRightFacing(_vX > 0);
            if (_animator) _animator->SetFloat(_movingSpeedHash, std::fabs(_vX));
            SetWalkingColliders(true);
            if (old == PlayerState::Ragdoll) SetRecovering(true);
            if (Swimming(old) && _animator) _animator->SetTrigger(_standingHash);
            return true;
        case PlayerState::Fall:
            // Time counted during an earlier fall must not shorten the wait in EndFallIfStopped.
            _fallStoppedTimer = 0;
            if (_animator) _animator->SetTrigger(_fallingHash);
            return true;
        case PlayerState::FallImpact: {
            _vX = 0;
            const float v = GetLandingVelocity();
            if (v > HardFallSpeed) {
                if (_animator) _animator->SetTrigger(_fallingHeroHash);
                // Only the speed above 10 counts, so landing at 13 reports 0.3.
                Report(&IPlayerDelegate::OnHardLanding, (v - HardFallSpeed) / 10);
                if (v > BoomSpeed && _soundManager) _soundManager->PlayBoomSound();
            } else if (_animator) {
                _animator->SetTrigger(_fallingImpactHash);
            }
            PlayImpactHitSound();
            return true;
        }
        case PlayerState::ClimbCrouch:
            // The climb impulse is computed for a body at rest, so leftover speed would make the
            // jump miss its aim.
            _mainRigidbody->SetVelocity({});
            _sprint = _vX = _vY = 0;
            SetRightFacing(_isPullUpAreaRightFacing);
            SetAnimating(true);
            if (_animator) _animator->SetTrigger(_crouchingHash);
            return true;
        case PlayerState::ClimbJump:
            EnterClimbJump();
            return true;
        case PlayerState::ClimbPull:
            if (_animator) _animator->SetTrigger(_pullingHash);
            return true;
        case PlayerState::SwimStill:
            _vX = _vY = 0;
            // A ragdoll that ends up in water swims as the animated body.
            SetAnimating(true);
            if (_animator) _animator->SetTrigger(_swimmingIdleHash);
            return true;
        case PlayerState::Swim:
            SetAnimating(true);
            if (_animator) _animator->SetTrigger(_swimmingHash);
            return true;
        case PlayerState::BackflipStand:
            SetAnimating(false);
            return true;
        case PlayerState::BackflipChair:
            // From the landing pose the chair is the next pose in the cycle. From Stand the body
            // was animated, so the cycle is started by hand at index 1.
            if (old == PlayerState::BackflipStand) {
                NextPose();
            } else if (old == PlayerState::Stand) {
                SetAnimating(false);
                _poseIndex = 1;
                SetPose(_selectedPoses[1], false);
            }
            return true;
        case PlayerState::BackflipJump:
            if (!EnterFlipPhase(FlipPowerUps::Keep)) return false;
            NextPose();
            StartPowerUps();
            // From the take-off on, the objective checks whether the athlete touches its start.
            if (_objective) _objective->SetCheckStartContactingPlayer(true);
            return true;
        case PlayerState::Backflip1:
            if (!EnterFlipPhase(FlipPowerUps::StopInWater)) return false;
            NextPose();
            return true;
        case PlayerState::Backflip2:
            if (!EnterFlipPhase(FlipPowerUps::StopInWater)) return false;
            // Marks the trick as a double backflip; the front take-off sets the same flag in
            // FrontBackflip2.
            _trickDoubleBackflipPose = true;
            NextPose();
            return true;
        case PlayerState::BackflipLanding:
            if (!EnterFlipPhase(FlipPowerUps::Stop)) return false;
            NextPose();
            return true;
        case PlayerState::Ragdoll:
            EnterCrash();
            return true;
        case PlayerState::FrontflipJump:
            EnterTakeOff();
            return true;
        case PlayerState::Frontflip:
            if (!EnterFlipPhase(FlipPowerUps::StopInWater)) return false;
            SetPose(PlayerBodyPoseData::TQLPlayerPoseFrontflip, false);
            return true;
        case PlayerState::FrontBackflip1:
            if (!EnterFlipPhase(FlipPowerUps::StopInWater)) return false;
            // Slots 3 and 4 are addressed directly because a front take-off does not step through
            // the pose cycle with NextPose.
            SetPose(_selectedPoses[3], false);
            return true;
        case PlayerState::FrontBackflip2:
            if (!EnterFlipPhase(FlipPowerUps::StopInWater)) return false;
            _trickDoubleBackflipPose = true;
            SetPose(_selectedPoses[4], false);
            return true;
        case PlayerState::FrontflipLanding:
            if (!EnterFlipPhase(FlipPowerUps::Stop)) return false;
            SetPose(PlayerBodyPoseData::TQLPlayerPoseFrontflipLanding, false);
            return true;
        case PlayerState::ResetAtLastObjectiveNormalWait:
            _ragdollTimer = 0;
            return true;
        case PlayerState::ResetAtLastObjectiveNormal:
            Report(&IPlayerDelegate::OnResetAtSpawnPointNormal);
            ResetAtSpawnPointNormal();
            // A reset that goes ahead replaces _nextState, so finding it unchanged is how a
            // refusal is noticed.
            if (_nextState == PlayerState::ResetAtLastObjectiveNormal) {
                // Refused (no lives left, freestyle): stay on the feet instead of in this state.
                _nextState = _animating ? PlayerState::Stand : PlayerState::BackflipStand;
                return false;
            }
            return true;
        default: return true;
    }
}

// Ends everything a trick had going: movement, chain, unfinished objective, slow motion and the
// scores collected so far. _landingVelocity must be set before the crash is requested, as it
// decides the strength and the sound.
void Player::EnterCrash() {
    SetAnimating(false);
    _ragdollTimer = _ragdollSoundTimer = 0;
    _vX = _vY = 0;
    if (!_lowGravityEnabled) SetRagdollGravityScale(1);
    ResetChainingTricks();
    // An unfinished objective is given up and the delegate is told, while a completed one stays
    // attached.
    if (_objective && !_objective->Completed()) {
        _objective->SetCurrent(false);
        _objective = nullptr;
        Report(&IPlayerDelegate::OnObjective, nullptr);
    }
    const float v = _landingVelocity;
    // The strength never drops below 0.2, so a gentle crash is still reported; a speed of 18 gives
    // 0.8.
    Report(&IPlayerDelegate::OnHardLanding, std::max((v - 10) / 10, 0.2f));
    if (v > 15) {
        if (_soundManager) _soundManager->PlayBoomSound();
        PlayImpactHitSound();
    } else if (v > 10 || v > 5 || _sloMoTime) {
        PlayImpactFallSound();
    } else if (v > 1) {
        PlayImpactHitSound();
    }
    // Slow motion is wound down before its flag is cleared, since both this step and the choice of
    // sound above read it.
    if (_sloMoTime) {
        StartTimeScaleRoutine(false);
        if (_soundManager) _soundManager->PlaySloMoOutSound();
    }
    _sloMoTime = false;
    _scoreMultiplier = 1;
    _chainingScore = 0;
    _objectiveScore = 0;
    Report(&IPlayerDelegate::OnTrickScoreChanged, -1, 1, true);
}

void Player::EnterTakeOff() {
    const bool boostJump = _jumpBoostContactCount > 0;
    // A chained take-off is also the landing of the previous trick, so it sounds like an impact
    // instead of a swish.
    if (_chainingTricks) {
        Report(&IPlayerDelegate::OnComboTrick);
        const float v = _landingVelocity;
        if (v > BoomSpeed) {
            // Strength grows more slowly than in a crash: a speed of 20.5 gives 0.5 here but 1.05
            // in EnterCrash.
            Report(&IPlayerDelegate::OnHardLanding, (v - 10) / 21);
            if (_soundManager) _soundManager->PlayBoomSound();
        }
        PlayImpactHitSound();
    } else if (_soundManager) {
        _soundManager->PlaySwishSound();
    }
    SetAnimating(false);
    SetPose(PlayerBodyPoseData::TQLPlayerPoseFrontflipJump, boostJump);
    StartPowerUps();
    if (_objective) {
        // Once the start has been accepted, the take-off is checked for the chain contact instead
        // of the start.
        if (_objective->StartAccepted()) _objective->SetCheckChainContactingPlayer(true);
        else _objective->SetCheckStartContactingPlayer(true);
    }
}

// Throws the body so that it comes to the top of its arc just below the ledge, where
// UpdateWhileAnimating catches it for the pull.
void Player::EnterClimbJump() {
    const engine::Vector2 body = _mainRigidbody->Position();
    // With the ledge at 5 and the body at 1, h is 1.8. The margin makes it 1.875, which under a
    // gravity of -9.81 needs an upward speed of about 6.07 and takes about 0.62 seconds.
    const float h = _pullUpPosition.y - body.y - ClimbApexBelowLedge;
    if (h + ClimbApexMargin > 0) {
        const float g = engine::Physics2D::Gravity().y;
        const float vy = std::sqrt(-2 * g * (h + ClimbApexMargin));
        const float t = vy / -g;
        // The aim lies 0.15 short of the pull-up position, on the side the athlete comes from.
        const float dx = _pullUpPosition.x - body.x + (_isPullUpAreaRightFacing ? -ClimbAimShort : ClimbAimShort);
        // Mass times velocity as an impulse gives a resting body exactly this velocity, whatever
        // it weighs.
        _mainRigidbody->AddForce(engine::Vector2{dx / t, vy} * _mainRigidbody->Mass(), engine::ForceMode2D::Impulse);
        SetBodyCapsulesEnabled(false);
    } else {
        // The body is already too high for an upward jump, and going on would take the root of a
        // negative number or divide by a zero time.
        _nextState = PlayerState::Stand;
    }
    if (_soundManager) _soundManager->PlaySwishSound();
}

// Swaps the two foot colliders, so the one for stairs and the one for standing are not enabled
// together.
void Player::SetWalkingColliders(bool walking) {
    if (_stairsCollider) _stairsCollider->SetEnabled(walking);
    if (_bottomStandFixtureVertical) _bottomStandFixtureVertical->SetEnabled(!walking);
}

void Player::SetBodyCapsulesEnabled(bool enabled) {
    for (auto* capsule : {_headCollider.Get(), _mainCollider.Get(), _legCollider.Get()})
        if (capsule) capsule->SetEnabled(enabled);
}

// Per-frame update of the animated body. The order counts: later steps may overwrite a request
// made by earlier ones, and the checks for falling come last so that losing the ground wins.
void Player::UpdateWhileAnimating(float deltaTime) {
    if (_recovering) {
        _recoveryTimer += deltaTime;
        if (_recoveryTimer > 3) SetRecovering(false);
    }
    // The upward speed is gone, so this is the top of the jump. Without zero velocity and gravity
    // the body would drop during the pull; entering Stand restores the gravity.
    if (_state == PlayerState::ClimbJump && !(_mainRigidbody->Velocity().y > 0)) {
        _mainRigidbody->SetVelocity({});
        _mainRigidbody->SetGravityScale(0);
        _nextState = PlayerState::ClimbPull;
    }
    if (_state == PlayerState::Walk) {
        // The factors 0.5 and 0.25 are one over the walking and running speed, so full speed gives
        // 1 in either gait.
        UpdateWalkAnimation(0.5f);
        // Walking regains stamina at half the standing rate, running regains none, and a sprint
        // suspends it altogether.
        if (_sprint == 0) UpdateStamina(deltaTime * 0.5f);
    } else if (_state == PlayerState::Run) {
        UpdateWalkAnimation(0.25f);
    } else if (_state == PlayerState::Stand && _sprint == 0) {
        UpdateStamina(deltaTime);
    }
    if (_sprint > 0) UpdateSprint(deltaTime);
    // A direction held as the athlete comes into the water swims on without a new press.
    if (_state == PlayerState::SwimStill && _nextState == PlayerState::SwimStill) {
        if (_controllerLeft) MoveLeft();
        else if (_controllerRight) MoveRight();
    }
    // Feet on the bottom where the water is shallow, or out of it with ground below: no swimming.
    const bool onFoot = OnFoot(_state);
    // In water the feet must really be on the ground, while outside it any contact of the fall
    // sensor is enough.
    const bool groundUnderFeet = _waterContactCount > 0 ? IsOnGround() : _fallContactCount > 0;
    if (groundUnderFeet && Swimming(UpcomingState())) {
        // Cancels the swim request and keeps the athlete walking or standing in the shallows.
        if (onFoot) _nextState = _state;  // wading in
        else if (Swimming(_state)) LeaveWaterOntoGround();
    }
    if (_fallContactCount <= 0 && onFoot) _nextState = PlayerState::Fall;
    // A fall into water swims: the water's own request may have been overwritten by the fall,
    // and the water reports only its first contact.
    else if (_state == PlayerState::Fall && _waterContactCount > 0) _nextState = PlayerState::SwimStill;
    else if (_fallContactCount > 0 && _state == PlayerState::Fall) _nextState = PlayerState::FallImpact;
    else if (_state == PlayerState::Fall) EndFallIfStopped(deltaTime);
}

// Standing again, or walking on in the direction held; deep water again swims (through Fall).
void Player::LeaveWaterOntoGround() {
    // StartMoving is called directly because MoveLeft and MoveRight would request Swim again while
    // the state is still a swimming one.
    if (_controllerLeft) StartMoving(-1);
    else if (_controllerRight) StartMoving(1);
    else _nextState = PlayerState::Stand;
}

// A fall that stops with nothing under the fall sensor is held up by something else (the body
// caught on a ledge's corner) and would hang there for good: the athlete slips off as a ragdoll,
// which costs no life and gets up as after any knock.
void Player::EndFallIfStopped(float deltaTime) {
    const bool still = _mainRigidbody->Velocity().Magnitude() < StoppedFallSpeed;
    // Any movement sets the count back to zero, so the half second of standstill has to be
    // unbroken.
    _fallStoppedTimer = still ? _fallStoppedTimer + deltaTime : 0;
    if (_fallStoppedTimer <= StoppedFallSeconds) return;
    // EnterCrash reads this speed, so it is stored before the ragdoll is requested.
    _landingVelocity = GetLandingVelocity();
    SetPose(PlayerBodyPoseData::TQLPlayerPoseRagdoll, false);
    _nextState = PlayerState::Ragdoll;
}

void Player::UpdateWalkAnimation(float k) {
    SetRightFacing(_vX > 0);
    if (!_animator) return;
    // Speed is taken relative to the ground, so standing on a moving platform does not play the
    // walk.
    const float t = std::fabs(_mainRigidbody->Velocity().x - GetGroundVelocityX()) * k;
    // Each update keeps nine tenths of the old blend. At full speed it climbs from 0 through 0.1,
    // 0.19 and 0.271 towards 1, and anything above 0.95 counts as full.
    const float blend = 0.9f * _animator->GetFloat(_movingBlendFactorHash) + (t > 0.95f ? 0.1f : 0.1f * t);
    _animator->SetFloat(_movingBlendFactorHash, blend);
    // A full sprint of 3 doubles the playback speed.
    _animator->SetFloat(_speedMultiplierHash, 1 + _sprint / 3);
}

void Player::UpdateSprint(float deltaTime) {
    // Stamina is charged for the sprint as it was before this frame's decay.
    _stamina = PlayerRules::SprintedStamina(_stamina, _sprint, deltaTime);
    Report(&IPlayerDelegate::OnStaminaChanged, _stamina / _staminaMax);
    _sprint -= PlayerRules::SprintDecay * deltaTime;
    if (_sprint >= 0) return;
    // This must come before the calls below, since MoveLeft, MoveRight and StopMoving ignore a
    // running athlete whose sprint is not zero.
    _sprint = 0;
    // Forgets the last tap, so the next press of the toggle opens a new window instead of
    // sprinting at once.
    _sprintTapTimestamp = NoTap;
    if (_controllerLeft) MoveLeft();
    else if (_controllerRight) MoveRight();
    else StopMoving();
}

// Steers the body towards the wanted horizontal speed by impulses, leaving vertical motion to
// physics, and adds lift in water.
void Player::MoveAnimatedBody() {
    engine::Rigidbody2D& body = *_mainRigidbody;
    const engine::Vector2 v = body.Velocity();
    const float m = body.Mass();
    const bool supported = IsOnGround() || _waterContactCount > 0;
    float dvx;
    if (supported) {
        // The comparison is strict, so walking at exactly 2 gets no sprint, while running at 4
        // with a sprint of 3 aims for 7.
        const float s = _vX > 2 ? _sprint : (_vX < -2 ? -_sprint : 0.0f);
        const float target = _vX + s + GetGroundVelocityX();
        const float c = std::sqrt(v.y * v.y + target * target);
        // Vertical motion lowers the wanted speed, as on a slope: a target of 4 with a vertical
        // speed of 3 has a share of 0.8 and becomes 3.2. The zero test avoids dividing by zero at
        // rest.
        const float share = c == 0 ? 0.0f : std::fabs(target / c);
        dvx = target * share - v.x;
    } else {
        dvx = AirBraking * v.x;
    }
    // A climb jump gets its sideways speed from EnterClimbJump, and a correction here would spoil
    // the aim.
    if (_nextState != PlayerState::ClimbJump)
        body.AddForce({std::clamp(dvx * m, -MaxMovementImpulse, MaxMovementImpulse), 0}, engine::ForceMode2D::Impulse);
    if (_waterContactCount > 0 && _waterY > position.y) {
        const engine::Vector3 g = engine::Physics2D::Gravity3D();
        // Lift grows with depth, and half the vertical speed acts as damping: sinking at 2 counts
        // as one unit deeper, rising at 2 as one unit shallower, so the body settles instead of
        // bobbing.
        body.AddForce({0, (_waterY - (position.y + 0.5f * v.y)) * AnimatedBuoyancy});
        body.AddForce(engine::Vector2{g.x, g.y} * m);
    }
}

// Each part of the ragdoll is treated on its own, so limbs above the surface get no lift while
// those below it do.
void Player::ApplyRagdollBuoyancy() {
    if (_waterContactCount <= 0) return;
    const engine::Vector3 g = engine::Physics2D::Gravity3D();
    for (auto& ref : _ragdollRigidBodies) {
        engine::Rigidbody2D& body = *ref;
        const engine::Vector2 p = body.Position();
        if (!(p.y < _waterY)) continue;
        // The same damped lift as for the animated body, with a tenth of the strength because it
        // is applied to every submerged part.
        body.AddForce({0, (_waterY - (p.y + 0.5f * body.Velocity().y)) * RagdollBuoyancy});
        body.AddForce(engine::Vector2{g.x, g.y} * body.Mass());
    }
}

}  // namespace game
