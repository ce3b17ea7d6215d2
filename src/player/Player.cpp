/*
 * Runs an athlete that is moved either as one animated body or as a ragdoll of many bodies, with
 * SetAnimating switching between the two. Awake collects and checks the bodies and hinges; if that
 * fails, the list of ragdoll bodies stays empty, and Update, FixedUpdate and SetAnimating then do
 * nothing. State changes are requested through _nextState and carried out at the start of a
 * physics step in FixedUpdate. Both update methods refresh the shared position from whichever
 * representation is in use before they go on to the work that follows.
 */
#include "player/Player.h"

#include "level/GameObjective.h"
#include "platform/anim/Animator.h"
#include "platform/app/Random.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/core/Layers.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CapsuleCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/HingeJoint2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "services/GameSettings.h"
#include "services/Haptics.h"
#include "services/PlayerTexture.h"
#include "services/SoundManager.h"

namespace game {

namespace {
constexpr float StandUpRayLength = 100;
constexpr float SloMoImpactPitch = 0.4f;
constexpr float ImpactPitchBase = 0.8f;
// Outside slow motion the pitch is the base plus a random part of up to this spread, so it lies
// between 0.8 and 1.2.
constexpr float ImpactPitchSpread = 0.4f;
}  // namespace

const engine::WaitSeconds Player::_waitForSeconds0_25{0.25f};

Player::Player() = default;
Player::~Player() = default;

void Player::Describe(engine::Fields& fields) {
    fields("_ragdollRoot", _ragdollRoot);
    fields("_player1", _player1);
}

void Player::Awake() {
    _mainRigidbody = GetComponent<engine::Rigidbody2D>();
    const auto capsules = GetComponents<engine::CapsuleCollider2D>();
    if (capsules.size() < 3 || !_mainRigidbody || !_ragdollRoot) {
        engine::Log::Error("Player '" + gameObject().Name() + "': needs a rigid body, three capsules and a ragdoll root");
        return;
    }
    // The order in which the capsules are returned decides their roles, so rearranging these
    // components on the object swaps head, main and leg.
    _headCollider = capsules[0];
    _mainCollider = capsules[1];
    _legCollider = capsules[2];
    _bottomStandFixtureVertical = GetComponent<engine::BoxCollider2D>();
    _stairsCollider = GetComponent<engine::CircleCollider2D>();

    for (auto* body : _ragdollRoot->GetComponentsInChildren<engine::Rigidbody2D>(true)) _ragdollRigidBodies.emplace_back(body);
    for (auto* joint : _ragdollRoot->GetComponentsInChildren<engine::HingeJoint2D>(true)) _ragdollJoints.emplace_back(joint);
    // The body count must match exactly, because the ragdoll means multiply by a constant inverse
    // count instead of dividing by the list's size. Extra hinges are accepted, but only the
    // leading ones get a body part joint below.
    if (_ragdollRigidBodies.size() != RagdollBodyCount ||
        _ragdollJoints.size() < static_cast<size_t>(PlayerBodyPartJoint::TQLPlayerJointTypesNumber)) {
        engine::Log::Error("Player '" + gameObject().Name() + "': the ragdoll needs 16 bodies and 15 hinges");
        // Emptying the list is what marks the athlete as unusable to the methods that test it.
        _ragdollRigidBodies.clear();
        _ragdollJoints.clear();
        return;
    }

    _spawnNode = engine::Instantiate(engine::Resources::Load<engine::Prefab>(_player1 ? SpawnPointPath : SpawnPoint2Path));

    _animator = GetComponent<engine::Animator>();
    _renderer = GetComponentInChildren<engine::Renderer>(true);
    _standingHash = engine::Animator::StringToHash("Standing");
    _movingSpeedHash = engine::Animator::StringToHash("MovingSpeed");
    _movingBlendFactorHash = engine::Animator::StringToHash("MovingBlendFactor");
    _speedMultiplierHash = engine::Animator::StringToHash("SpeedMultiplier");
    _crouchingHash = engine::Animator::StringToHash("Crouching");
    _pullingHash = engine::Animator::StringToHash("Pulling");
    _fallingHash = engine::Animator::StringToHash("Falling");
    _fallingImpactHash = engine::Animator::StringToHash("FallingImpact");
    _fallingHeroHash = engine::Animator::StringToHash("FallingHero");
    _swimmingHash = engine::Animator::StringToHash("Swimming");
    _swimmingIdleHash = engine::Animator::StringToHash("SwimmingIdle");

    _bodyPartJoints.reserve(PlayerBodyPartJoint::TQLPlayerJointTypesNumber);
    // Hinge i is paired with joint type i, so the order of the hinges under the ragdoll root has
    // to follow the enumeration.
    for (int i = 0; i < PlayerBodyPartJoint::TQLPlayerJointTypesNumber; ++i)
        _bodyPartJoints.emplace_back(i, _ragdollJoints[static_cast<size_t>(i)].Get());

    for (auto& body : _ragdollRigidBodies) {
        body->SetSimulated(false);
        // These resting places must be stored before the SetAnimating call below, which reads one
        // for each body when it puts the ragdoll back.
        _ragdolGameObjectInitPositions.push_back(body->transform().LocalPosition());
    }

    _poseIndex = 0;
    SetAnimating(true);
    _state = PlayerState::Stand;
    SetRightFacing(true);

    _backflipsFirstAvailable = {};
    _backflipsSecondAvailable = {};
    SetPlayerLevel(GameSettings::Instance()->PlayerLevel());

    _soundManager = SoundManager::Instance();
    _lives = 3;
    _staminaTrickChainCost = 20;
    _practice = false;

    if (engine::Transform* model = transform().Find("Model")) {
        if (auto* renderer = model->gameObject().GetComponent<engine::Renderer>()) {
            if (_player1) {
                renderer->material().SetMainTexture(PlayerTexture::Instance()->Texture());
            } else {
                // The material is given a bare pointer, so the member has to hold the texture for
                // as long as the material uses it.
                _ownTexture = PlayerTexture::Instance()->Texture2();
                renderer->material().SetMainTexture(_ownTexture.get());
            }
        }
    }

    position = transform().Position();
    z = position.z;
    _haptics = Haptics::Instance();
}

// Unlocks the flips for a level and refills the stamina to that level's maximum. The second list
// runs one entry ahead of the first: at level 2 the first has indices 0 and 1 available, the
// second 0, 1 and 2.
void Player::SetPlayerLevel(int level) {
    for (size_t i = 0; i < _backflipsFirstAvailable.size(); ++i) _backflipsFirstAvailable[i] = static_cast<int>(i) < level;
    for (size_t i = 0; i < _backflipsSecondAvailable.size(); ++i) _backflipsSecondAvailable[i] = static_cast<int>(i) <= level;
    _angularImpulseBoost = 1;
    _staminaMax = _stamina = PlayerRules::StaminaMax(level);
    _staminaRegeneration = PlayerRules::StaminaRegeneration(level);
}

void Player::SetObjective(GameObjective* objective) { _objective = objective; }

bool Player::IsVisible() const { return _renderer && _renderer->IsVisible(); }

// Either sign is enough: a ragdoll holding the standing pose counts as standing even when the
// state says otherwise.
bool Player::Standing() const {
    return _state == PlayerState::Stand || _pose == PlayerBodyPoseData::TQLPlayerPoseStand;
}

void Player::SetAnimating(bool animating) {
    // A repeated call for the current mode must do nothing, or it would wipe the velocities and
    // place the athlete anew in the middle of a movement.
    if (_animating == animating || _ragdollRigidBodies.empty()) return;
    _animating = animating;
    if (animating) {
        if (_animator) _animator->SetEnabled(true);
        _mainRigidbody->SetAngularVelocity(0);
        _mainRigidbody->SetVelocity({});
        _mainRigidbody->SetSimulated(true);
        // Has to come before the loop below: it reads where ragdoll body 0 ended up, and the loop
        // moves the bodies back to their resting places.
        StandUpWithRaycast();
        for (size_t i = 0; i < _ragdollRigidBodies.size(); ++i) {
            engine::Rigidbody2D& body = *_ragdollRigidBodies[i];
            body.SetVelocity({});
            body.SetAngularVelocity(0);
            body.SetRotation(0);
            body.SetSimulated(false);
            body.transform().SetLocalPosition(_ragdolGameObjectInitPositions[i]);
        }
    } else {
        if (_animator) _animator->SetEnabled(false);
        _mainRigidbody->SetSimulated(false);
        _mainRigidbody->SetAngularVelocity(0);
        _mainRigidbody->SetVelocity({});
        for (auto& body : _ragdollRigidBodies) {
            body->SetSimulated(true);
            // Each body starts from rest, so a launch speed or impulse has to be applied after the
            // switch to the ragdoll; set earlier, it would be lost here.
            body->SetVelocity({});
            body->SetAngularVelocity(0);
        }
    }
}

void Player::SetRightFacing(bool rightFacing) {
    if (_rightFacing == rightFacing) return;
    _rightFacing = rightFacing;
    const float scaleX = transform().LocalScale().x;
    // The scale and the hinge limits are mirrored together. If the scale already fits the new
    // direction the limits are left alone, since negating them again would turn them against the
    // body.
    if (scaleX == (rightFacing ? 1.0f : -1.0f)) return;
    transform().SetLocalScale(rightFacing ? _rightFacingScale : _leftFacingScale);
    for (auto& joint : _ragdollJoints) {
        if (!joint) continue;
        const engine::JointAngleLimits2D limits = joint->Limits();
        // Negation undoes itself, so turning round twice brings back the starting limits.
        joint->SetLimits({-limits.min, -limits.max});
    }
}

// Puts the main body where the ragdoll lies, at body 0's x and at the height of the ground below
// it. With body 0 at (12, 3) and ground at 1.5, the athlete stands at (12, 1.5).
void Player::StandUpWithRaycast() {
    const engine::Vector2 origin = RagdollBody(0).Position();
    position = {origin.x, origin.y, 0};
    if (_waterContactCount > 0) {
        // Standing up in water keeps the athlete where it is, at the surface.
        position.y = _waterY;
        _mainRigidbody->SetPosition({origin.x, _waterY});
        return;
    }
    // Only these layers can stop the ray. The mask is built on the first call and kept for later
    // ones.
    static const unsigned groundLayers = engine::Layers::Mask({"Default", "Ground", "Stairs", "Water"});
    const engine::RaycastHit2D hit = engine::Physics2D::Raycast(origin, {0, -1}, StandUpRayLength, groundLayers);
    // With nothing hit within the ray's length, the athlete stays at body 0's own height.
    const float y = hit ? hit.point.y : origin.y;
    position.y = y;
    _mainRigidbody->SetPosition({origin.x, y});
}

// Averages the transforms, for use in Update; RagdollMeanOfBodies does the same with the physics
// positions for FixedUpdate. Both lower the result by the offset's y and leave x as the plain
// mean.
engine::Vector2 Player::RagdollMeanOfObjects() const {
    engine::Vector2 sum;
    for (auto& body : _ragdollRigidBodies) sum += engine::Vector2(body->transform().Position());
    return {sum.x * PlayerBodyPartTypesNumberInverted, sum.y * PlayerBodyPartTypesNumberInverted - _ragdollPositionOffset.y};
}

engine::Vector2 Player::RagdollMeanOfBodies() const {
    engine::Vector2 sum;
    for (auto& body : _ragdollRigidBodies) sum += body->Position();
    return {sum.x * PlayerBodyPartTypesNumberInverted, sum.y * PlayerBodyPartTypesNumberInverted - _ragdollPositionOffset.y};
}

void Player::Update() {
    if (_ragdollRigidBodies.empty()) return;
    const float dt = engine::Time::DeltaTime();
    if (_animating) {
        const bool climbing = _state == PlayerState::ClimbCrouch || _state == PlayerState::ClimbJump ||
                              _state == PlayerState::ClimbPull;
        // A climb counts as animating, yet the position then follows the limbs' mean instead of
        // the object's own transform.
        const engine::Vector2 at = climbing ? RagdollMeanOfObjects() : engine::Vector2(transform().Position());
        position.x = at.x;
        position.y = at.y;
        UpdateWhileAnimating(dt);
    } else {
        UpdateWhileSimulatingBody(dt);
    }
    ReturnIfOffTheCourse();
    if (_state == PlayerState::ResetAtLastObjectiveNormalWait) {
        _ragdollTimer += dt;
        // This only files the request, after more than one second of waiting; the next FixedUpdate
        // acts on it. The wait shares its timer with the Ragdoll state.
        if (_ragdollTimer > 1) _nextState = PlayerState::ResetAtLastObjectiveNormal;
    }
}

void Player::UpdateWhileSimulatingBody(float deltaTime) {
    UpdateAntReturnResult(deltaTime);
    const engine::Vector2 at = RagdollMeanOfObjects();
    position.x = at.x;
    position.y = at.y;
    // Time spent in other states while the body is simulated does not count towards these timers.
    if (_state == PlayerState::Ragdoll) {
        _ragdollTimer += deltaTime;
        _ragdollSoundTimer += deltaTime;
    }
    UpdateLiveTrickScore();
    CheckObjectiveStartAndChain();
}

void Player::FixedUpdate() {
    if (_ragdollRigidBodies.empty()) return;
    if (_nextState != PlayerState::None && _nextState != _state) {
        // On refusal the rest of this step is skipped and _state keeps its old value. While
        // EnterState runs, _state still names the state being left.
        if (!EnterState(_nextState, _state)) return;
        _state = _nextState;
    }
    // Tested after the state change, so a switch of mode made while entering a state takes effect
    // in this same step.
    if (_animating) {
        MoveAnimatedBody();
        return;
    }
    const engine::Vector2 at = RagdollMeanOfBodies();
    position.x = at.x;
    position.y = at.y;
    // The indices rely on the order in which Awake collected the bodies; a change to the ragdoll's
    // hierarchy can make 12 and 15 other parts.
    _angleLeftFoot = RagdollBody(12).Rotation();
    _angleRightFoot = RagdollBody(15).Rotation();
    UpkeepLandingPoses();
    ApplyRagdollBuoyancy();
}

// Not a plain query: with no contacts left it also forgets the ground body, after which
// GetGroundVelocityX returns 0 instead of the speed of something already left behind.
bool Player::IsOnGround() {
    if (_groundContactCount != 0) return true;
    _groundBody = nullptr;
    return false;
}

float Player::GetGroundVelocityX() const { return _groundBody ? _groundBody->Velocity().x : 0.0f; }

// Converts degrees to radians: 180 degrees per second come out as about 3.14.
float Player::GetAngularVelocity() const { return RagdollBody(0).AngularVelocity() * 0.017453292f; }

float Player::GetLandingVelocity() const {
    // Reads the body that is being simulated in the current mode; SetAnimating zeroes the main
    // body's velocity when the ragdoll takes over.
    return (_animating ? _mainRigidbody->Velocity() : RagdollBody(0).Velocity()).Magnitude();
}

float Player::ImpactPitch() const {
    return _sloMoTime ? SloMoImpactPitch : ImpactPitchBase + engine::Random::Range(0.0f, ImpactPitchSpread);
}

void Player::PlayImpactHitSound() {
    // Haptics and sound are each optional, so one still plays when the other is absent.
    if (_haptics) _haptics->PlaySoft();
    if (_soundManager) _soundManager->PlayImpactHitSound(ImpactPitch());
}

void Player::PlayImpactFallSound() {
    if (_haptics) _haptics->PlayNormal();
    if (_soundManager) _soundManager->PlayImpactFallSound(ImpactPitch());
}

ENGINE_REGISTER_COMPONENT(Player);

}  // namespace game
