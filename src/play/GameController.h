/*
 * Declares the meeting point of a level: one component that is the delegate of the athletes and of
 * the freestyle timer, the receiver of button messages and the owner of the input actions. Calls
 * from these sources change the same private state, chiefly the mode, the dialogs, the level
 * record and the depth and look-ahead of the camera. References set in the scene arrive through
 * Describe, while the menu, the timer and the level record are fetched in Start and are null
 * before it. The camera fields are prepared by StartCamera and then carried from one UpdateCamera
 * to the next.
 */
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/app/Screen.h"
#include "platform/input/InputAction.h"
#include "platform/input/InputSystem.h"
#include "play/IFreestyleTimerDelegate.h"
#include "player/IPlayerDelegate.h"
#include "services/GameMode.h"
#include "services/InputActions.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
// Forward declarations are enough here, because the class holds these types only through Ref or
// pointers and passes them by pointer or reference.
class Camera;
class CanvasGroup;
class GameObject;
class RigCamera;
class Button;
class Image;
class Sprite;
class TargetJoint2D;
class Text;
class InputDevice;
}  // namespace engine

namespace game {

class ButtonLongPress;
class GameMenu;
class GameObjective;
class GamepadOverlay;
class Haptics;
class FreestyleTimer;
class Level;
class SoundManager;
class UIDialog;
class OrientationChangeListener;
class TQLGameObject;
class Player;
class VolumeAnimator;

// The controller of a level scene: starts the course, routes input to the athletes, keeps the
// HUD and the in-game menu and moves the follow camera after each frame's updates. The scene's
// buttons reach its public operations by message (OnMessage).
class GameController final : public engine::Component, public IPlayerDelegate, public IFreestyleTimerDelegate {
public:
    // Steps added one after another, not offsets from rest. At power 1 the camera passes through
    // -1, -0.1, -0.85, -0.35 and -0.6 and ends at 0. The steps have to add up to zero, or the
    // picture would jump when ShakeSequence clears the offset.
    static constexpr std::array<float, 6> CameraShakeMagnitude{-1, 0.9f, -0.75f, 0.5f, -0.25f, 0.6f};
    // Longest time step, in seconds, that the follow camera accepts. After a frame of 0.5 s it
    // eases by 5% of the distance and not by half of it.
    static constexpr float MaxCameraStep = 0.05f;
    // Greatest distance, on each axis, that the follow camera may stay behind its target.
    static constexpr float CameraLag = 0.5f;

    // Set in the scene through Describe and copied by Start into the level record, from which
    // RestartLevel reads it.
    int LevelNumber = 0;

    GameController();
    ~GameController() override;

    void Describe(engine::Fields& f) override;

    // The action map this controller reads (tests drive it through virtual devices).
    InputActions& inputActions() { return *_inputActions; }
    // The depth being eased toward, which the follow camera itself may not have reached yet.
    float CameraZPosition() const { return _cameraZPosition; }
    // Runs from -1 to 1 and is negative after a move to the right.
    float CameraOffsetXRatio() const { return _cameraOffsetXRatio; }

    // Camera step; runs once per frame after the updates with the scaled time step.
    void UpdateCamera(float deltaTime);
    // Switches between the follow camera and the camera of the athlete's current objective, if it
    // has one.
    void ToggleCamera();
    void OnCameraButtonPressed();
    void HandleOrientationChange(engine::ScreenOrientation orientation);
    void HandleScreenSizeChange(int newWidth, int newHeight);

    // Bound in the scene to the in-game menu's restart button.
    void OnRestartButtonPressed();
    void QuitToHomeScene();

    // Handlers the scene's on-screen buttons call.
    void OnActionBeganPlayerOne();
    void OnActionEndedPlayerOne();
    // Reached in two ways: by message from a scene button, and through the press action of
    // _locationButton, which Start binds. The long press works the same way.
    void OnLocationButtonPressed();
    void OnLocationButtonPressedPlayerTwo();
    void OnLocationButtonLongPressed();
    void OnLocationButtonLongPressedPlayerTwo();
    void OnSloMoPressed();
    void OnLowGravityPressed();
    void OnBackflipOneChange();
    void OnBackflipTwoChange();
    void OnBackflipOnePlayerTwoChange();
    void OnBackflipTwoPlayerTwoChange();
    // Swaps the two athletes' roles and their flip buttons' images; nothing without athlete two.
    void OnSwitchPlayers();

    // Controls layouts for each way of playing.
    void PrepareControlsForOnePlayerPlay();
    void PrepareControlsForOnePlayerFreestyle();
    void PrepareControlsForOnePlayerPractice();
    void PrepareControlsForOnePlayerTutorial();
    void PrepareControlsForTwoPlayersPractice();
    void SetScoreLifeStaminaActive(bool active);
    void ShowGameControls();
    void HideGameControls();

    // The in-game menu and its tabs.
    void OnMenuButtonPressed();
    void ShowGameMenu();
    void HideGameMenu();
    bool GameMenuOpen() const;
    void OnStatusButtonPressed();
    void OnControlsButtonPressed();
    void OnSettingsButtonPressed();
    void OnResumeButtonPressed();
    void OnNavigating();
    // Start hooks this to the menu's checkbox in the two-player mode only.
    void OnSettingsCollisionsChanged(bool value);
    // Nothing is recorded in this build.
    void ToggleRecording() {}

    // "Player" against "Player2".
    static void SetPlayersColiideWithEachOther(bool collide);

    // The scene's button clicks, by the names of the public operations above.
    bool OnMessage(std::string_view message) override;

    // IPlayerDelegate
    void OnLowGravityPowerUpChanged(Player* player, bool enabled) override;
    void OnSloMoPowerUpChanged(Player* player, bool enabled) override;
    // Start makes this controller the delegate of both athletes. This callback carries no Player,
    // so its argument alone does not tell whose lives changed; the same goes for stamina, scores
    // and landings.
    void OnLifesNumberChanged(int lives) override;
    void OnStaminaChanged(float stamina) override;
    void OnTotalScoreChanged(int score) override;
    void OnTrickScoreChanged(int score, int multiplier, bool hide) override;
    void OnAddExperience(int experience) override;
    void OnLandedWithResult(PlayerResults result) override;
    void OnObjective(GameObjective* objective) override;
    void OnPlayerEnteredObjectiveStart(Player* player, GameObjective* objective) override;
    void OnPlayerCompletedObjective(Player* player, GameObjective* objective) override;
    void OnHardLanding(float power) override;
    void OnComboTrick() override;
    void OnResetAtSpawnPointNormal() override;

    // IFreestyleTimerDelegate
    void OnTimeEnded() override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    using Context = engine::InputAction::CallbackContext;

    // Start-up, modes and dialogs (GameController.cpp, GameControllerDialogs.cpp)
    void FindMenuObjects();
    void WireDialogs();
    void ShowFirstDialog();
    // Entries may be null. A restart closes the dialogs by walking this array, so one that is left
    // out would stay open.
    std::array<UIDialog*, 7> Dialogs() const;
    UIDialog* VisibleDialog() const;
    engine::Button* DefaultButton(UIDialog& dialog) const;
    // Navigation on, athlete input off, the dialog's default button selected unless the
    // selection is hidden.
    void OpenDialogInput(UIDialog& dialog);
    // The menu and a dialog never share the screen: the menu puts the dialog out of sight,
    // without its hide and show events, and brings it back as it closes.
    void PutDialogAside(UIDialog& dialog);
    void BringBackDialogUnderMenu();
    void StartPlayInput();
    void StartPlay();
    void SetFlags(Player& player, bool practice, bool freestyle, bool advanced);
    void ZeroLookAhead();
    void ShowObjective(GameObjective& objective);
    void PrepareObjectivesForPractice();
    void DeactivateTutorialOnFirstCourse();
    void ChooseDifficultyAfter(UIDialog& dialog);
    // Resets the course but leaves the freestyle timer, the dialogs and the menu alone;
    // OnRestartButtonPressed deals with those. Needs _level, so it must not run before Start.
    void RestartLevel();
    engine::Routine LoadHomeScene();
    void RunAfterDelay(std::function<void()> action, float delay);
    engine::Routine DelayedCall(std::function<void()> action, float delay);
    void OnGetReadyDialogShow();
    void OnGetReadyTwoPlayersDialogShow();
    void OnGetReadySandboxDialogShow();
    void OnDifficultyDialogShow();
    void OnDifficultyDialogHide();
    void OnResultsSuccessDialogShow();
    void OnResultsFailedDialogShow();
    void OnResultsDialogHide();
    void OnTutorialEndDialogShow();
    void OnTutorialEndDialogHide();
    void OnGetReadyDialogPracticeButtonPressed();
    void OnGetReadyDialogPlayButtonPressed();
    void OnGetReadyDialogFreestyleButtonPressed();
    void OnGetReadyTwoPlayersDialogPlayButtonPressed();
    void OnGetReadySandboxDialogPlayButtonPressed();
    void OnDifficultyDialogBeginnerButtonPressed();
    void OnDifficultyDialogAdvancedButtonPressed();
    void OnResultsDialogRetryButtonPressed();
    void OnResultsFailedDialogPracticeButtonPressed();
    void OnResultsDialogMainMenuButtonPressed();
    void OnTutorialEndDialogContinueButtonPressed();
    void OnTutorialEndDialogPlayButtonPressed();
    void OnTutorialEndDialogPracticeButtonPressed();

    // Input (GameControllerInput.cpp)
    void BindInputActions();
    Player* RouteToAny(const Context& context) const;
    Player* RouteToAssigned(const Context& context) const;
    Player* PlayerTwoOrOne() const;
    void OnActionBegan(const Context& context);
    void OnActionEnded(const Context& context);
    void OnActionBeganPlayerTwo(const Context& context);
    void OnActionEndedPlayerTwo(const Context& context);
    void OnRunBegan(const Context& context);
    void OnRunEnded(const Context& context);
    void OnRunBeganPlayerTwo(const Context& context);
    void OnRunEndedPlayerTwo(const Context& context);
    void OnArrowsMoved(const Context& context);
    void OnArrowsEnded(const Context& context);
    void ChangeFirstBackflip(Player& player);
    void ChangeSecondBackflip(Player& player);
    engine::Button* FirstBackflipButton(const Player& player) const;
    engine::Button* SecondBackflipButton(const Player& player) const;
    void ShowBackflip(engine::Button* button, int index) const;
    static void PressAction(Player& player);
    void ReleaseAction(Player& player);
    void OnThumbstickMoved(const Context& context);
    void OnThumbstickEnded(const Context& context);
    void OnThumbstickMovedPlayerOne(engine::Vector2 value, bool haptics);
    void OnThumbstickEndedPlayerOne();
    void OnThumbstickBeganPlayerOne();
    void OnThumbtickLongPressPlayerOne();
    void OnThumbtickTapPlayerOne();
    // The last values are passed by reference, so one function can serve either athlete's stick
    // and update its own pair.
    void MoveByStick(Player& player, engine::Vector2 value, float& lastX, float& lastY, bool haptics);
    static void StopByStick(Player& player, float& lastX, float& lastY);
    void ResetAtSpawnPoint(Player& player);
    void BindOverlay(bool bind);
    void OnOverlayThumbstickMoved(engine::Vector2 value);
    // True adds the handlers and false removes them; OnEnable and OnDisable call it as a pair, so
    // that no handler is added twice.
    void BindOrientationListener(bool bind);
    void AssignConnectedGamepads();
    void OnDeviceChange(engine::InputDevice& device, engine::InputDeviceChange change);
    void UpdateOverlayVisibility();
    static void OnKeybordMovePerformed(Player& player, engine::Vector2 value);
    static void OnKeyboardMoveEnded(Player& player);

    // Scoring, lives and results (GameControllerScore.cpp)
    static int GetScoreBonusForLives(int lives);
    void BackToFollowCamera(GameObjective* objective);
    engine::Routine StartDeathSloMo();
    void StopDeathSloMo();
    void OnDeathMusicFinished();
    void ShowOnePlayerResultsAfterDeath();
    void HandOverToNextBeginnerObjective();
    void ShowCourseWon();
    static bool TutorialUnitEnded();
    void ShowResultsSuccessDialog(int score, int bonus, int stars);
    void ShowResultsFailedDialog(int score, int stars, int pointsShort);

    // HUD (GameControllerHud.cpp)
    struct ControlsLayout {
        // Each part is off by default, so a layout has to name only what it shows.
        bool lowGravity = false, sloMo = false, camera = false, location = false, hud = false, timer = false,
             tutorialPanel = false;
    };
    void ApplyControlsLayout(const ControlsLayout& layout);
    void UpdateLifeBar(int lives);
    void HideTrickMultiplier(bool hidden);
    engine::Routine TrickScoreBounce();
    engine::Routine TrickScoreFadeOut();
    static void TintPowerUpButton(engine::Button* button, bool enabled);
    static void SetGroupActive(engine::Button* button, bool active);

    // Menu (GameControllerMenu.cpp)
    void ShowTab(engine::CanvasGroup* tab);
    void FillStatusTab();
    std::string GoalsText() const;
    void ClearSelection();
    void Select(engine::GameObject* object);

    // Pointer drag of the ragdoll in practice and selection upkeep (GameControllerDrag.cpp)
    void OnTouchBegan();
    void OnTouchEnded();
    void DropDragJoint();
    engine::Vector2 PointerWorldPoint() const;
    void UpdateDragTarget();
    void UpdateSelection();

    // Camera (GameControllerCamera.cpp)
    void StartCamera(float startX, float startY);
    void ActivateFollowCamera(GameObjective* objective);
    void ForgetLookAheadMove();
    void UpdateCameraForTwoPlayers();
    // Null when the athlete has no objective or the objective has no camera of its own.
    engine::RigCamera* ObjectiveCamera() const;
    bool FollowCameraActive() const;
    // A positive change brings the camera nearer, a negative one takes it farther away, within the
    // limits for the screen's orientation.
    void Zoom(float change);
    void OnPinchZoom(float delta);
    engine::Routine ShakeSequence(float power, float duration);

    engine::Ref<Player> _player;
    // Null unless two play: Awake destroys the object and clears this in the other modes. Its
    // presence also selects the two-player camera.
    engine::Ref<Player> _player2;
    engine::Ref<engine::Camera> _camera;
    // Whether its object is active tells which camera is showing; no separate flag is kept.
    engine::Ref<engine::RigCamera> _followCamera;
    engine::Ref<SoundManager> _soundManager;
    // Tangent of half the field of view: 60 degrees gives about 0.577. StartCamera computes it,
    // and the two-player framing divides by it, so it must be set before the first camera step. A
    // later change in the field of view is not picked up.
    float _cameraTanFov = 0;
    // Width over height, so 1920 by 1080 gives about 1.78. It is used as a divisor, and
    // HandleScreenSizeChange keeps it above zero by ignoring empty sizes.
    float _aspectRatio = 1;
    // The gamepads are held by raw pointer and not owned here; null means none is assigned.
    engine::InputDevice* _gamepadOne = nullptr;
    engine::InputDevice* _gamepadTwo = nullptr;
    // Set while a shake is running. ShakeSequence clears it at its end, so OnHardLanding can tell
    // whether there is one to stop.
    engine::RoutineHandle _cameraShakeCoroutine;
    // Added to the height of the follow camera after easing and lag limit, so a shake is not held
    // back by either.
    float _cameraShakeOffsetY = 0;
    // Where the athlete stood at the previous camera step; the difference from its present place
    // is the movement that feeds the look-ahead.
    float _cameraOffsetPlayerLastPosX = 0;
    float _cameraOffsetPlayerLastPosY = 0;
    float _cameraOffsetXRatio = 0;
    // Stays between 0 and 1, so the view shifts down when the athlete falls but never up when it
    // rises.
    float _cameraOffsetYRatio = 0;
    // The ratio times the look-ahead distance, in world units. It is subtracted from the athlete's
    // position, which puts the target ahead of a running athlete.
    float _cameraOffsetMoveX = 0;
    float _cameraOffsetMoveY = 0;
    // Depths are negative, and a lower number is farther away. StartCamera replaces this first
    // value with the depth the camera has in the scene.
    float _cameraZPosition = -20;
    bool _cameraDepthPortrait = false;  // the depth was last shifted for a portrait screen
    engine::Ref<VolumeAnimator> _volumeAnimator;
    engine::Ref<GameMenu> _gameMenu;
    engine::Ref<engine::Button> _resumeButton;
    engine::Ref<engine::CanvasGroup> _statusPanel;
    engine::Ref<engine::CanvasGroup> _controlsPanel;
    engine::Ref<engine::CanvasGroup> _settingsPanel;
    engine::Ref<engine::CanvasGroup> _gameControls;
    std::vector<engine::Sprite*> backflipSprites;
    engine::Ref<engine::Button> _backflipOneButton;
    engine::Ref<engine::Button> _backflipTwoButton;
    engine::Ref<engine::Button> _backflipOnePlayerTwoButton;
    engine::Ref<engine::Button> _backflipTwoPlayerTwoButton;
    engine::Ref<engine::Button> _lowGravityButton;
    engine::Ref<engine::Button> _sloMoButton;
    engine::Ref<engine::Button> _eyeButton;
    engine::Ref<ButtonLongPress> _locationButton;
    engine::Ref<engine::Image> _lifeBarBackground;
    engine::Ref<engine::Image> _lifeBarForeground;
    engine::Ref<engine::Image> _staminaBarBackground;
    engine::Ref<engine::Image> _staminaBarForeground;
    engine::Ref<engine::Text> _scoreText;
    engine::Ref<engine::Text> _trickScoreText;
    engine::Ref<engine::Text> _trickScoreXText;
    engine::Ref<engine::Text> _trickScoreMultiplierText;
    engine::Ref<engine::CanvasGroup> _trickScoreCanvasGroup;
    engine::Ref<engine::CanvasGroup> _tutorialPanel;
    std::string _scoreStringBuilder;
    std::string _trickScoreStringBuilder;
    std::string _trickScoreMultiplierStringBuilder;
    engine::RoutineHandle _trickScoreFadeOutCoroutine;
    // Looked up by name in Start; null in a scene without a timer, hence the tests before use.
    engine::Ref<FreestyleTimer> _freestyleTimer;
    engine::RoutineHandle _deathSlomoCoroutine;
    std::vector<engine::RoutineHandle> _delayedCalls;  // pending RunAfterDelay calls
    // Made in Awake. inputActions() dereferences it unchecked, so it must not be called earlier.
    std::unique_ptr<InputActions> _inputActions;
    bool _startDone = false;  // Start has run: the input actions may be on
    // The touch overlay, not a device like _gamepadOne. It outlives the scene, so the controller
    // hides it at the end and does not destroy it.
    GamepadOverlay* _gamepad = nullptr;
    float _lastThumbstickX = 0;
    float _lastThumbstickY = 0;
    float _lastThumbstickPlayerTwoX = 0;
    float _lastThumbstickPlayerTwoY = 0;
    // Start clears it for a player who navigates as with a gamepad; the first dialog then opens
    // with a button selected.
    bool _selectionHidden = true;
    engine::Ref<UIDialog> _dialogUnderMenu;  // put aside while the menu shows
    engine::Ref<UIDialog> _getReadyDialog;
    engine::Ref<UIDialog> _difficultyDialog;
    engine::Ref<UIDialog> _resultsSuccessDialog;
    engine::Ref<UIDialog> _resultsFailedDialog;
    engine::Ref<UIDialog> _tutorialEndDialog;
    engine::Ref<UIDialog> _getReadyTwoPlayersDialog;
    engine::Ref<UIDialog> _getReadySandboxDialog;
    // Start and RestartLevel call every entry without a null test, so the list must hold no empty
    // reference.
    std::vector<engine::Ref<GameObjective>> _gameObjectives;
    GameMode _gameMode = GameMode::OnePlayer;
    // Null until Start fetches it; Awake therefore asks Level::Instance() directly for the mode.
    Level* _level = nullptr;
    std::vector<TQLGameObject*> _gameObjects;
    Haptics* _haptics = nullptr;
    // Identifies the device listener added in Awake, so that OnDestroy can remove it.
    int _deviceChangeToken = 0;
    engine::Ref<OrientationChangeListener> _orientationListener;
    engine::Ref<engine::TargetJoint2D> _dragJoint;
    engine::Ref<engine::Text> _statusGoalsText;
    engine::Ref<engine::Text> _statusPlayerLevelText;
    engine::Ref<engine::Image> _statusExperienceBarForeground;
    engine::Ref<engine::Image> _statusExperienceBarBackground;
    engine::Ref<engine::Text> _statusBestScoreText;
};

}  // namespace game
