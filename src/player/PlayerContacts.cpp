// What the athlete learns from physics: contacts of its colliders and ragdoll parts,
// trigger areas, the ground and fall sensors, and the events of its animation clips.
#include "player/Player.h"

#include "level/Elevator.h"
#include "level/GameObjective.h"
#include "level/TQLGameObject.h"
#include "platform/core/GameObject.h"
#include "platform/physics/CapsuleCollider2D.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "services/SoundManager.h"

#include <cmath>

namespace game {

namespace {
// For a unit normal, |x| above 0.9 means a surface within about 26 degrees of vertical.
constexpr float WallNormal = 0.9f;
constexpr float CrashSpeed = 2;
constexpr float RagdollSoundInterval = 0.5f;
constexpr float PullUpSideStep = 0.07f;
constexpr float StepSoundSpeed = 0.5f;

bool IsOtherAthletePart(const engine::Collider2D& collider) {
    return collider.CompareTag("Ragdoll") || collider.CompareTag("FootL") || collider.CompareTag("FootR") ||
           collider.CompareTag("Calf");
}
}  // namespace

// Projects the relative velocity on the first contact's normal, so sliding along a surface counts
// for little: normal (0, 1) with velocity (6, -8) gives 8, not 10.
float Player::GetApproachingVelocity(const engine::Collision2D& collision) const {
    if (collision.ContactCount() == 0) return 0;
    return std::fabs(engine::Vector2::Dot(collision.GetContact(0).normal, collision.relativeVelocity));
}

// Only records the touchdown and raises _tryToLand. OnFootContact does not call this while the
// flag is set, so the second foot cannot overwrite the values taken at the first.
void Player::OnLanding() {
    _landingAngle = _angleRightFoot;
    _landingVelocity = GetLandingVelocity();
    _tryToLand = true;
}

void Player::OnCollisionEnter2D(const engine::Collision2D& collision) {
    const engine::Collider2D* other = collision.collider;
    const engine::Collider2D* own = collision.otherCollider;
    if (!other || !own || _ragdollRigidBodies.empty()) return;
    if (other->CompareTag("Ball")) return;
    if (other->CompareTag("Obstacle")) _recoveringEnabled = true;
    if (own->IsTrigger()) return;
    // A calf takes neither branch, so touching something with it is neither a landing nor a crash.
    if (own->CompareTag("FootL") || own->CompareTag("FootR")) OnFootContact(collision, own->CompareTag("FootL"));
    else if (!own->CompareTag("Calf")) OnBodyPartContact(collision);
    if (own == _headCollider.Get() || own == _mainCollider.Get()) OnAnimatedBodyKnock(collision);
}

void Player::OnFootContact(const engine::Collision2D& collision, bool leftFoot) {
    // In a panic even a touchdown on the feet is a crash. The flag is cleared first, so the other
    // foot does not call SetAlive(false) again.
    if (_isPanic) {
        _isPanic = false;
        _landingVelocity = GetLandingVelocity();
        SetAlive(false);
        _nextState = PlayerState::Ragdoll;
    }
    // True for poses 4 to 12, 14 and 15. The two take-off poses, 3 and 13, are left out, so a foot
    // still touching during the jump is not taken as a landing.
    const bool flipOrLanding = _pose >= PlayerBodyPoseData::TQLPlayerPoseBackflipNormal &&
                               _pose <= PlayerBodyPoseData::TQLPlayerPoseFrontflipLanding &&
                               _pose != PlayerBodyPoseData::TQLPlayerPoseFrontflipJump;
    // Both feet meet a wall in the same step: the spring off it that the first foot asked
    // for is the one jump, so the second is neither charged again nor taken as a landing.
    const bool wallSpringPending = _nextState == PlayerState::FrontflipJump;
    if (flipOrLanding && !_tryToLand && !wallSpringPending) {
        const engine::Vector2 normal = collision.ContactCount() > 0 ? collision.GetContact(0).normal : engine::Vector2{};
        // All three conditions must hold; otherwise touching the wall counts as a landing. Stamina
        // equal to the cost is enough: 20 with a cost of 20 passes and leaves 0.
        if (std::fabs(normal.x) > WallNormal && _controllerAction && _stamina >= static_cast<float>(_staminaTrickChainCost)) {
            // A foot meets a wall with the button held: spring off it into a chained jump.
            _stamina -= static_cast<float>(_staminaTrickChainCost);
            Report(&IPlayerDelegate::OnStaminaChanged, _stamina / _staminaMax);
            _chainingTricks = true;
            _landingAngle = leftFoot ? _angleLeftFoot : _angleRightFoot;
            _landingVelocity = GetLandingVelocity();
            PlayImpactHitSound();
            _nextState = PlayerState::FrontflipJump;
            // The sideways speed takes the sign of the wall's normal: normal.x of -1 gives -1, or
            // -1.5 with the run toggle on.
            _vX = (_toggleRun ? 1.5f : 1.0f) * (normal.x > 0 ? 1.0f : -1.0f);
        } else {
            OnLanding();
        }
    }
    // A count, not a flag: a foot on two colliders stands at 2 and stays grounded until both
    // contacts have ended.
    ++(leftFoot ? _leftFootGrounded : _rightFootGrounded);
}

// Before the Ragdoll state this decides whether a touch is a crash; once in that state it only
// produces impact sounds and reports.
void Player::OnBodyPartContact(const engine::Collision2D& collision) {
    if (_state != PlayerState::Ragdoll) {
        // Several parts often hit in the same step. Once the first has requested Ragdoll the rest
        // stop here, so one crash calls SetAlive(false) once.
        if (_animating || _nextState == PlayerState::Ragdoll) return;
        if (_isPanic || collision.relativeVelocity.Magnitude() > CrashSpeed) {
            _isPanic = false;
            _landingVelocity = GetLandingVelocity();
            SetAlive(false);
            _ragdollSoundTimer = 0;
            _nextState = PlayerState::Ragdoll;
        }
        return;
    }
    if (!(_ragdollSoundTimer > RagdollSoundInterval)) return;
    // The interval restarts even when the contact proves too soft to be heard.
    _ragdollSoundTimer = 0;
    const float a = GetApproachingVelocity(collision);
    // A speed of 12 reports 0.2 with the fall sound, and 18 reports 0.8 with the boom and hit
    // sounds. The reported value has no upper limit here: 25 gives 1.5. At 1 or below nothing
    // plays.
    if (a > 10) {
        Report(&IPlayerDelegate::OnHardLanding, (a - 10) / 10);
        if (a > 15) {
            if (_soundManager) _soundManager->PlayBoomSound();
            PlayImpactHitSound();
        } else {
            PlayImpactFallSound();
        }
    } else if (a > 5) {
        PlayImpactFallSound();
    } else if (a > 1) {
        PlayImpactHitSound();
    }
}

void Player::OnAnimatedBodyKnock(const engine::Collision2D& collision) {
    const float b = collision.relativeVelocity.Magnitude();
    // A collider without a rigid body counts as standing still, so KnockDown ignores it.
    const float s = collision.rigidbody ? collision.rigidbody->Velocity().Magnitude() : 0.0f;
    // Obstacles topple the athlete above a relative speed of 1, parts of an athlete only above 5.
    // In the second case the sound depends on _player1.
    if (collision.collider->CompareTag("Obstacle")) KnockDown(b, s, 3, 1, true);
    else if (IsOtherAthletePart(*collision.collider)) KnockDown(b, s, 7, 5, _player1);
    else if (b > 3) PlayImpactHitSound();
}

// The other body itself must move faster than 1, so running into something at rest never knocks
// the athlete down. An obstacle moving at 2 and met at 2.5 does, with the hit sound, as 2.5 is not
// above 3.
void Player::KnockDown(float relativeSpeed, float otherSpeed, float fallAbove, float hitAbove, bool withSound) {
    if (!(otherSpeed > 1) || !(relativeSpeed > hitAbove)) return;
    // Decided before SetPose is asked for the ragdoll pose, so that only an athlete already limp
    // goes down without a sound.
    const bool sound = withSound && _pose != PlayerBodyPoseData::TQLPlayerPoseRagdoll;
    if (sound) {
        if (relativeSpeed > fallAbove) PlayImpactFallSound();
        else PlayImpactHitSound();
    }
    // Knocked over by something moving: the ragdoll falls without costing a life.
    SetPose(PlayerBodyPoseData::TQLPlayerPoseRagdoll, false);
    _nextState = PlayerState::Ragdoll;
}

void Player::OnCollisionExit2D(const engine::Collision2D& collision) {
    const engine::Collider2D* other = collision.collider;
    const engine::Collider2D* own = collision.otherCollider;
    // Ball contacts were not counted on entry, so they must be skipped here too, or the foot
    // counts would fall too low.
    if (!other || !own || other->CompareTag("Ball")) return;
    if (own->CompareTag("FootL")) --_leftFootGrounded;
    else if (own->CompareTag("FootR")) --_rightFootGrounded;
}

// Ragdoll parts report here as well as this object's own colliders, so overlaps are counted: three
// parts in the water make 3, and the athlete is out only when the last one leaves.
void Player::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!other || _ragdollRigidBodies.empty()) return;
    if (other->CompareTag("ClimbL") || other->CompareTag("ClimbR")) {
        _isPullUpAreaRightFacing = other->CompareTag("ClimbR");
        ++_pullUpAreaContactCount;
        _pullUpPosition = engine::Vector2(other->transform().Position());
    } else if (other->CompareTag("Trampoline")) {
        ++_jumpBoostContactCount;
    } else if (other->CompareTag("ObjectiveStart")) {
        // An athlete that is not animated keeps the objective it has, so a trick passing through
        // another start area does not switch it. Without an objective it can still pick one up.
        if (_freestyle || (!_animating && _objective)) return;
        GameObjective* objective = other->GetComponentInParent<GameObjective>();
        if (!objective || objective->Completed()) return;
        Report(&IPlayerDelegate::OnPlayerEnteredObjectiveStart, this, objective);
        // Entering the current objective's start again is still reported above, but it is not
        // selected a second time.
        if (objective == _objective.Get()) return;
        if (_objective) _objective->SetCurrent(false);
        objective->SetCurrent(true);
        _objective = objective;
        Report(&IPlayerDelegate::OnObjective, objective);
    } else if (other->CompareTag("Water")) {
        // The count is tested first so that it rises on each overlap, even when the athlete
        // already swims. Only the first overlap can request SwimStill and make the splash.
        if (_waterContactCount++ == 0 && _state != PlayerState::SwimStill && _state != PlayerState::Swim) {
            _nextState = PlayerState::SwimStill;
            _waterY = other->transform().Position().y;
            if (_soundManager) _soundManager->PlayWaterJumpSound();
        }
    } else if (other->CompareTag("Elevator")) {
        ++_elevatorContactCount;
        // The first elevator found is held until all elevator contacts have ended; further
        // overlaps only raise the count.
        if (!_elevator) {
            _elevator = other->GetComponentInParent<Elevator>();
            if (_elevator) _elevator->Stop();
        }
    }
}

void Player::OnTriggerExit2D(engine::Collider2D* other) {
    if (!other) return;
    if (other->CompareTag("ClimbL") || other->CompareTag("ClimbR")) {
        --_pullUpAreaContactCount;
    } else if (other->CompareTag("Trampoline")) {
        --_jumpBoostContactCount;
    } else if (other->CompareTag("Water")) {
        if (--_waterContactCount == 0 && _soundManager) _soundManager->PlayWaterJumpSound();
    } else if (other->CompareTag("Elevator")) {
        --_elevatorContactCount;
        // Waiting for the last contact keeps the elevator from leaving while another part is still
        // inside its area.
        if (_elevator && _elevatorContactCount == 0) {
            _elevator->Down();
            _elevator = nullptr;
        }
    }
}

// Triggers are ignored here and in the exit handler alike; the two filters must stay the same or
// the count would drift.
void Player::OnGroundTriggerEnter2D(engine::Collider2D* other) {
    if (!other || other->IsTrigger()) return;
    ++_groundContactCount;
    const auto* prop = other->gameObject().GetComponent<TQLGameObject>();
    // Other ground leaves _groundBody alone; it is cleared on leaving that body or by a step event
    // in the air.
    if (prop && prop->isPlayerWalcable) _groundBody = other->AttachedRigidbody();
}

void Player::OnGroundTriggerExit2D(engine::Collider2D* other) {
    if (!other || other->IsTrigger()) return;
    --_groundContactCount;
    // Stepped off a walkable object straight onto other ground: it carries the athlete no more.
    if (_groundBody && other->AttachedRigidbody() == _groundBody.Get()) _groundBody = nullptr;
}

void Player::OnFallTriggerEnter2D(engine::Collider2D* other) {
    if (other && !other->IsTrigger()) ++_fallContactCount;
}

void Player::OnFallTriggerExit2D(engine::Collider2D* other) {
    if (other && !other->IsTrigger()) --_fallContactCount;
}

void Player::OnAnimationEventStep() {
    if (_groundContactCount == 0) {
        _groundBody = nullptr;
        return;
    }
    // A walking clip that plays while the body hardly moves makes no step sound.
    if (std::fabs(_mainRigidbody->Velocity().x) > StepSoundSpeed && _soundManager) _soundManager->PlayStepSound();
}

void Player::OnAnimationCrouchingEnded() { _nextState = PlayerState::ClimbJump; }

void Player::OnAnimationPullingEnded() {
    // Facing right, an area at x = 4 puts the athlete at 3.93; facing left, at 4.07.
    _pullUpPosition.x += _isPullUpAreaRightFacing ? -PullUpSideStep : PullUpSideStep;
    position = {_pullUpPosition.x, _pullUpPosition.y, 0};
    _mainRigidbody->SetPosition(_pullUpPosition);
    // The reference position, the rigid body and the transform are moved together so that they
    // agree; the transform keeps its own depth.
    transform().SetPosition({_pullUpPosition.x, _pullUpPosition.y, transform().Position().z});
    _nextState = PlayerState::Stand;
}

void Player::OnAnimationFallingEnded() { _nextState = PlayerState::Stand; }

// Names must match exactly; false tells the caller that the message was not handled here.
bool Player::OnMessage(std::string_view message) {
    if (message == "OnAnimationEventStep") OnAnimationEventStep();
    else if (message == "OnAnimationCrouchingEnded") OnAnimationCrouchingEnded();
    else if (message == "OnAnimationPullingEnded") OnAnimationPullingEnded();
    else if (message == "OnAnimationFallingEnded") OnAnimationFallingEnded();
    else return false;
    return true;
}

}  // namespace game
