#pragma once

#include "player/IPlayerDelegate.h"
#include "player/PlayerBodyPartJoint.h"
#include "player/PlayerResults.h"
#include "player/PlayerRules.h"
#include "player/PlayerState.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

#include <array>
#include <limits>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {
class Animator;
class BoxCollider2D;
class CapsuleCollider2D;
class CircleCollider2D;
class Collider2D;
class GameObject;
class HingeJoint2D;
class Renderer;
class Rigidbody2D;
class Texture;
struct Collision2D;
}  // namespace engine

namespace game {

class Elevator;
class GameObjective;
class Haptics;
class SoundManager;

// The ragdoll athlete. It owns two bodies that are never active together: the animated
// body (one rigid body on this object, shown by the Animator) that stands, walks, runs,
// falls, climbs and swims, and the ragdoll (16 bodies and 15 motorised hinges under
// "Ragdoll") that performs the tricks and the crashes. State changes are requests that
// the next physics step applies, running the new state's entry action first.
//
// The class is split by concern: Player.cpp (body and loops), PlayerStates.cpp (states
// and movement), PlayerPoses.cpp (poses and the trick program), PlayerLanding.cpp
// (landing, score and chaining), PlayerResources.cpp (stamina, lives, power-ups and
// respawns) and PlayerContacts.cpp (contacts, sensors and animation events).
class Player final : public engine::Component {
public:
    static constexpr float PlayerBodyPartTypesNumberInverted = 0.0625f;
    static constexpr float PlayerLandingAngleTreshold = PlayerRules::LandingAngleThreshold;
    static constexpr float PlayerLandingPerfect = PlayerRules::LandingPerfect;
    static constexpr float PlayerLandingSlopy = PlayerRules::LandingSlopy;
    static constexpr float PlayerLandingChaining = PlayerRules::LandingChaining;
    static constexpr int RagdollBodyCount = 16;
    static constexpr int FullLives = 3;  // given at each full reset
    static constexpr std::array<int, 8> PlayerBackflipsFirst{4, 5, 6, 7, 8, 9, 10, 11};
    static constexpr std::array<int, 9> PlayerBackflipsSecond{0, 4, 5, 6, 7, 8, 9, 10, 11};
    static constexpr const char* SpawnPointPath = "Models/SpawnPoint";
    static constexpr const char* SpawnPoint2Path = "Models/SpawnPoint2";
    // The courses' soil reaches down to here (tools/level/scenery.py); nothing lies below.
    static constexpr float CourseBottom = -40;

    Player();
    ~Player() override;

    // Report receiver, set by the level-play controller before the first frame.
    IPlayerDelegate* PlayerDelegate() const { return _playerDelegate; }
    void SetPlayerDelegate(IPlayerDelegate* receiver) { _playerDelegate = receiver; }

    bool IsVisible() const;
    float X() const { return position.x; }
    float Y() const { return position.y; }
    PlayerState State() const { return _state; }
    bool Animating() const { return _animating; }
    bool RightFacing() const { return _rightFacing; }
    void SetRightFacing(bool rightFacing);
    bool Ragdoll() const { return _state == PlayerState::Ragdoll; }
    bool Standing() const;
    bool Recovering() const { return _recovering; }
    bool RecoveringEnabled() const { return _recoveringEnabled; }
    void SetRecoveringEnabled(bool enabled) { _recoveringEnabled = enabled; }
    float Sprint() const { return _sprint; }
    void SetSprint(float sprint) { _sprint = sprint; }
    bool ToggleRun() const { return _toggleRun; }
    void SetToggleRun(bool value);
    bool ControllerAction() const { return _controllerAction; }
    void SetControllerAction(bool held) { _controllerAction = held; }
    bool ControllerLeft() const { return _controllerLeft; }
    void SetControllerLeft(bool held) { _controllerLeft = held; }
    bool ControllerRight() const { return _controllerRight; }
    void SetControllerRight(bool held) { _controllerRight = held; }
    bool ControllerUp() const { return _controllerUp; }
    void SetControllerUp(bool held);
    bool ControllerDown() const { return _controllerDown; }
    void SetControllerDown(bool held);
    bool SloMoTime() const { return _sloMoTime; }
    bool SloMoEnabled() const { return _sloMoEnabled; }
    void SetSloMoEnabled(bool armed) { _sloMoEnabled = armed; }
    bool LowGravityEnabled() const { return _lowGravityEnabled; }
    void SetLowGravityEnabled(bool armed) { _lowGravityEnabled = armed; }
    bool ChainingTricks() const { return _chainingTricks; }
    void SetChainingTricks(bool chaining) { _chainingTricks = chaining; }
    int ChainingScore() const { return _chainingScore; }
    void SetChainingScore(int score) { _chainingScore = score; }
    int Lives() const { return _lives; }
    void SetLives(int lives) { _lives = lives; }
    bool IsAlive() const { return _lives != 0; }
    bool IsDead() const { return _lives == 0; }
    float Stamina() const { return _stamina; }
    int StaminaTrickChainCost() const { return _staminaTrickChainCost; }
    int ScoreMultiplier() const { return _scoreMultiplier; }
    bool TrickDoubleBackflipPose() const { return _trickDoubleBackflipPose; }
    bool TrickSloMoHalfPoints() const { return _trickSloMoHalfPoints; }
    bool TrickFrontFlipHalfPoints() const { return _trickFrontFlipHalfPoints; }
    int Score() const { return _score; }
    void SetScore(int score) { _score = score; }
    bool Practice() const { return _practice; }
    void SetPractice(bool practice) { _practice = practice; }
    bool Freestyle() const { return _freestyle; }
    void SetFreestyle(bool freestyle) { _freestyle = freestyle; }
    bool Advanced() const { return _advanced; }
    void SetAdvanced(bool advanced) { _advanced = advanced; }
    GameObjective* Objective() const { return _objective.Get(); }
    void SetObjective(GameObjective* objective);

    void SetPlayerLevel(int level);

    // Input, from the level-play controller.
    void Action();
    void MoveLeft();
    void MoveRight();
    void StopMoving();
    bool JumpAndHang();

    // Trick program: the flip choice buttons; each returns the chosen kind's picture index.
    int NextFirstBackflip();
    int NextSecondBackflip();

    // Spawn points, respawns and resets.
    bool SetSpawnPointByPlayer();
    void SetSpawnPointAt(float x, float y);
    void ResetAtSpawnPointByPlayer();
    void ResetAtSpawnPointNormal();
    void ResetPlayer();
    void ResetAtPosition(float x, float y);
    void ResetContinue();
    void ResetAtNormalObjective(GameObjective* objective);

    // Contacts of this object's colliders and, through the relays, of the ragdoll parts.
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void OnCollisionExit2D(const engine::Collision2D& collision) override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;
    // The two sensors' relays.
    void OnGroundTriggerEnter2D(engine::Collider2D* other);
    void OnGroundTriggerExit2D(engine::Collider2D* other);
    void OnFallTriggerEnter2D(engine::Collider2D* other);
    void OnFallTriggerExit2D(engine::Collider2D* other);

    // Animation events raised by the athlete's clips.
    void OnAnimationEventStep();
    void OnAnimationCrouchingEnded();
    void OnAnimationPullingEnded();
    void OnAnimationFallingEnded();
    bool OnMessage(std::string_view message) override;

    void Describe(engine::Fields& fields) override;

    // The athlete's reference position (X, Y).
    engine::Vector3 position;

protected:
    void Awake() override;
    void Update() override;
    void FixedUpdate() override;

private:
    // Body and loops (Player.cpp).
    void SetAnimating(bool animating);
    void StandUpWithRaycast();
    engine::Vector2 RagdollMeanOfObjects() const;
    engine::Vector2 RagdollMeanOfBodies() const;
    void UpdateWhileSimulatingBody(float deltaTime);
    bool IsOnGround();
    float GetGroundVelocityX() const;
    float GetAngularVelocity() const;
    float GetLandingVelocity() const;
    void PlayImpactHitSound();
    void PlayImpactFallSound();
    float ImpactPitch() const;
    engine::Rigidbody2D& RagdollBody(int index) const { return *_ragdollRigidBodies[static_cast<size_t>(index)]; }
    template <class Method, class... Args>
    void Report(Method method, Args&&... args) {
        if (_playerDelegate) (_playerDelegate->*method)(std::forward<Args>(args)...);
    }

    // States and movement (PlayerStates.cpp).
    bool CrashPending() const;
    // A landing on the feet graded this frame, standing at the next physics step.
    bool LandingPending() const;
    // The state the next physics step leaves the athlete in.
    PlayerState UpcomingState() const { return _nextState != PlayerState::None ? _nextState : _state; }
    // Runs the entry action of `next`; false when the entry ends the physics step.
    bool EnterState(PlayerState next, PlayerState old);
    void EnterCrash();
    void EnterTakeOff();
    void EnterClimbJump();
    // The flip and landing phases: swish, the power-ups as asked, SwimStill in water.
    enum class FlipPowerUps { Keep, StopInWater, Stop };
    bool EnterFlipPhase(FlipPowerUps powerUps);
    void MoveHorizontally(int direction);
    void StartMoving(int direction);
    void LeaveWaterOntoGround();
    void EndFallIfStopped(float deltaTime);
    void UpdateWhileAnimating(float deltaTime);
    void UpdateWalkAnimation(float k);
    void UpdateSprint(float deltaTime);
    void MoveAnimatedBody();
    void ApplyRagdollBuoyancy();
    void SetWalkingColliders(bool walking);
    void SetBodyCapsulesEnabled(bool enabled);

    // Poses and the trick program (PlayerPoses.cpp).
    int NextPose();
    void ApplyMiddleTorsoAngularImpulse(float impulse);
    PlayerResults SetPose(int pose, bool boostJump);
    void ApplyBackflipSpin(int pose);
    void ApplyTakeOff(bool boostJump);
    void ApplyLandingSpinBrake();
    void Panic();

    // Landing, trick score and chaining (PlayerLanding.cpp).
    void UpdateAntReturnResult(float elapsed);
    bool TryChainByButton();
    bool TryChainOnBeginnerArea();
    void LandOnFeet();
    void UpdateStandingOnFeet(float elapsed);
    void CheckObjectiveFinish();
    PlayerResults GradeLanding(bool& freeze);
    int CalculateTrickScoreForFlipAngle(float angle) const;
    PlayerRules::TrickFlags TrickFlags() const;
    void UpdateTrickScore(int score);
    void UpdateTrickFinalScore(int score);
    void ResetChainingTricks();
    void SetLastObjectiveSpawnAt(float x, float y);
    void UpdateLiveTrickScore();
    void CheckObjectiveStartAndChain();
    void DropObjective();
    void UpkeepLandingPoses();
    bool AnyFootGrounded() const { return _leftFootGrounded > 0 || _rightFootGrounded > 0; }

    // Stamina, lives, recovery, power-ups and respawns (PlayerResources.cpp).
    void UpdateStamina(float deltaTime);
    void SetAlive(bool alive);
    void SetRecovering(bool recovering);
    void SetObstacleCollisions(bool collide);
    engine::Routine Blink();
    void StartPowerUps();
    void StopPowerUps();
    void StartTimeScaleRoutine(bool sloMo);
    engine::Routine SetSloMoEnabledRoutine(bool enabled);
    void SetRagdollGravityScale(float scale);
    void StopRigidbodies();
    bool StandsStill();
    bool CanRespawnByPlayer();
    void EndRecovery();
    void ClearTrick();
    // Shared steps of the respawns: before and after the placement.
    void BeginRespawn(bool spawnSound);
    void FinishRespawn();
    void Respawn(engine::Vector2 at, bool rightFacing);
    void RespawnAtSpawnPoint();
    // The whole respawn at the spawn point, asked for by the player or not.
    void RespawnFullyAtSpawnPoint();
    // Below the bottom of the course (carried over a wall by a drag) there is nothing to land
    // on: such an athlete is back at its spawn point.
    void ReturnIfOffTheCourse();
    void PlaceAt(engine::Vector2 at);
    void ReportRespawn();
    void ResetFully(bool place, engine::Vector2 at);
    void MoveSpawnNode(engine::Vector3 at, bool rightFacing);

    // Contacts (PlayerContacts.cpp).
    float GetApproachingVelocity(const engine::Collision2D& collision) const;
    void OnLanding();
    void OnFootContact(const engine::Collision2D& collision, bool leftFoot);
    void OnBodyPartContact(const engine::Collision2D& collision);
    void OnAnimatedBodyKnock(const engine::Collision2D& collision);
    void KnockDown(float relativeSpeed, float otherSpeed, float fallAbove, float hitAbove, bool withSound);

    static const engine::WaitSeconds _waitForSeconds0_25;

    IPlayerDelegate* _playerDelegate = nullptr;
    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::Renderer> _renderer;
    int _standingHash = 0;
    int _movingSpeedHash = 0;
    int _movingBlendFactorHash = 0;
    int _speedMultiplierHash = 0;
    int _crouchingHash = 0;
    int _pullingHash = 0;
    int _fallingHash = 0;
    int _fallingImpactHash = 0;
    int _fallingHeroHash = 0;
    int _swimmingHash = 0;
    int _swimmingIdleHash = 0;
    engine::Ref<engine::Rigidbody2D> _mainRigidbody;
    std::vector<engine::Ref<engine::Rigidbody2D>> _ragdollRigidBodies;
    engine::Ref<engine::CapsuleCollider2D> _headCollider;
    engine::Ref<engine::CapsuleCollider2D> _mainCollider;
    engine::Ref<engine::CapsuleCollider2D> _legCollider;
    std::vector<engine::Vector3> _ragdolGameObjectInitPositions;
    std::vector<engine::Ref<engine::HingeJoint2D>> _ragdollJoints;
    std::vector<PlayerBodyPartJoint> _bodyPartJoints;
    engine::Ref<engine::GameObject> _ragdollRoot;
    engine::Vector2 _ragdollPositionOffset{0, 0.93365f};
    float z = 0;
    std::array<int, 6> _selectedPoses{1, 2, 3, 4, 0, 12};
    engine::Vector3 _rightFacingScale{1, 1, 1};
    engine::Vector3 _leftFacingScale{-1, 1, 1};
    engine::Ref<SoundManager> _soundManager;
    bool _animating = false;
    bool _rightFacing = false;
    PlayerState _state = PlayerState::None;
    bool _recovering = false;
    bool _recoveringEnabled = false;
    bool _toggleRun = false;
    float _sprint = 0;
    bool _sloMoTime = false;
    bool _sloMoEnabled = false;
    bool _lowGravityEnabled = false;
    bool _chainingTricks = false;
    int _chainingScore = 0;
    engine::RoutineHandle _sloMoCoroutine;
    int _lives = 0;
    float _stamina = 0;
    int _staminaTrickChainCost = 0;
    int _scoreMultiplier = 0;
    bool _trickDoubleBackflipPose = false;
    bool _trickSloMoHalfPoints = false;
    bool _trickFrontFlipHalfPoints = false;
    bool _controllerAction = false;
    bool _controllerLeft = false;
    bool _controllerRight = false;
    bool _controllerUp = false;
    bool _controllerDown = false;
    int _score = 0;
    int _objectiveScore = 0;
    bool _practice = false;
    bool _freestyle = false;
    bool _advanced = false;
    engine::Ref<GameObjective> _objective;
    engine::Ref<engine::BoxCollider2D> _bottomStandFixtureVertical;
    engine::Ref<engine::CircleCollider2D> _stairsCollider;
    engine::Ref<engine::Rigidbody2D> _groundBody;
    engine::Ref<engine::GameObject> _spawnNode;
    engine::Vector3 _spawnLastObjective{0, 0, 0};
    PlayerState _nextState = PlayerState::None;
    float _vX = 0;
    float _vY = 0;
    float _waterY = 0;
    int _waterContactCount = 0;
    int _pose = 0;
    int _lastPose = 0;
    bool _isPoseAchieved = false;
    int _leftFootGrounded = 0;
    int _rightFootGrounded = 0;
    bool _tryToLand = false;
    bool _isPanic = false;
    int _groundContactCount = 0;
    int _fallContactCount = 0;
    int _jumpBoostContactCount = 0;
    int _poseIndex = 0;
    int _backflip1Index = 0;
    int _backflip2Index = 0;
    std::array<bool, 8> _backflipsFirstAvailable{};
    std::array<bool, 9> _backflipsSecondAvailable{};
    float _landingAngle = 0;
    float _angleLeftFoot = 0;
    float _angleRightFoot = 0;
    float _landingVelocity = 0;
    float _standAngle = 0;
    float _torsoStartTrickAngle = 0;
    float _panicY = 0;
    int _pullUpAreaContactCount = 0;
    bool _isPullUpAreaRightFacing = false;
    engine::Vector2 _pullUpPosition;
    float _ragdollTimer = 0;
    float _ragdollSoundTimer = 0;
    float _fallStoppedTimer = 0;  // time a fall has stood still, held up where its sensor sees nothing
    float _recoveryTimer = 0;
    // No press yet: the first press of the run toggle is never a double press.
    float _sprintTapTimestamp = -std::numeric_limits<float>::infinity();
    float _staminaMax = 0;
    float _staminaRegeneration = 0;
    float _angularImpulseBoost = 1;
    int _lastUpdatedTrickScore = 0;
    bool _player1 = true;
    int _elevatorContactCount = 0;
    engine::Ref<Elevator> _elevator;
    engine::Ref<Haptics> _haptics;
    engine::RoutineHandle _blinkCoroutine;
    // Player two's texture is made for it and belongs to it.
    std::unique_ptr<engine::Texture> _ownTexture;
};

}  // namespace game
