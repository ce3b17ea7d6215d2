/*
 * Takes a level scene from load to teardown and turns the clicks of its buttons into calls. Awake
 * settles the game mode and builds the input actions, OnEnable attaches to objects that outlive
 * the scene, and Start finds the menu and the timer, wires the dialogs, opens the first one and
 * places the athletes and the camera. Start also stores the start position in the level record,
 * and a restart reads it back from there. Delayed actions run as routines whose handles are kept,
 * so that a restart can stop them.
 */
#include "play/GameController.h"

#include "level/GameObjective.h"
#include "level/TQLGameObject.h"
#include "play/GamepadOverlay.h"
#include "services/Haptics.h"
#include "ui/OrientationChangeListener.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Fields.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/RigCamera.h"
#include "platform/render/Sprite.h"
#include "player/Player.h"
#include "platform/core/SceneManager.h"
#include "platform/gui/Button.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/EventSystem.h"
#include "platform/gui/Image.h"
#include "platform/gui/Text.h"
#include "platform/l10n/Format.h"
#include "platform/l10n/Localization.h"
#include "play/FreestyleTimer.h"
#include "play/GameMenu.h"
#include "play/Tutorial.h"
#include "services/GameSettings.h"
#include "services/Level.h"
#include "services/SoundManager.h"
#include "services/TimeScale.h"
#include "ui/ButtonLongPress.h"
#include "ui/Checkbox.h"
#include "ui/NamedComponent.h"
#include "ui/VolumeAnimator.h"
#include "ui/UIDialog.h"

#include <array>
#include <string_view>
#include <utility>

namespace game {

namespace {
using C = GameController;

// The public operations the scene's buttons name in their clicks.
constexpr std::array<std::pair<std::string_view, void (C::*)()>, 23> ButtonMessages{{
    {"ShowGameMenu", &C::ShowGameMenu},
    {"HideGameMenu", &C::HideGameMenu},
    {"OnMenuButtonPressed", &C::OnMenuButtonPressed},
    {"OnStatusButtonPressed", &C::OnStatusButtonPressed},
    {"OnControlsButtonPressed", &C::OnControlsButtonPressed},
    {"OnSettingsButtonPressed", &C::OnSettingsButtonPressed},
    {"OnResumeButtonPressed", &C::OnResumeButtonPressed},
    {"OnRestartButtonPressed", &C::OnRestartButtonPressed},
    {"QuitToHomeScene", &C::QuitToHomeScene},
    {"ToggleRecording", &C::ToggleRecording},
    {"OnCameraButtonPressed", &C::OnCameraButtonPressed},
    {"OnSloMoPressed", &C::OnSloMoPressed},
    {"OnLowGravityPressed", &C::OnLowGravityPressed},
    {"OnActionBeganPlayerOne", &C::OnActionBeganPlayerOne},
    {"OnActionEndedPlayerOne", &C::OnActionEndedPlayerOne},
    {"OnBackflipOneChange", &C::OnBackflipOneChange},
    {"OnBackflipTwoChange", &C::OnBackflipTwoChange},
    {"OnBackflipOnePlayerTwoChange", &C::OnBackflipOnePlayerTwoChange},
    {"OnBackflipTwoPlayerTwoChange", &C::OnBackflipTwoPlayerTwoChange},
    {"OnSwitchPlayers", &C::OnSwitchPlayers},
    {"OnLocationButtonPressed", &C::OnLocationButtonPressed},
    {"OnLocationButtonPressedPlayerTwo", &C::OnLocationButtonPressedPlayerTwo},
    {"OnLocationButtonLongPressed", &C::OnLocationButtonLongPressed},
}};

// The callers here test the timer and the menu for null before using them, so a scene may do
// without either.
template <class T>
T* FindNamed(std::string_view name) { return NamedComponent<T>(name, "GameController"); }
}  // namespace

// Defaulted in this file, where types that the header only forward-declares, such as Player and
// GameMenu, are complete.
GameController::GameController() = default;
GameController::~GameController() = default;

// Pairs each scene-set field with a text key. The compiler does not tie the two together, so
// renaming a member leaves its key as it was. _player and _followCamera go through Required and
// are dereferenced without a null test, while _player2 and _locationButton are optional and tested
// before use.
void GameController::Describe(engine::Fields& f) {
    f.Required("_player", _player);
    f("_player2", _player2);
    f.Required("_camera", _camera);
    f.Required("_followCamera", _followCamera);
    f.Required("_getReadyDialog", _getReadyDialog);
    f.Required("_difficultyDialog", _difficultyDialog);
    f.Required("_resultsSuccessDialog", _resultsSuccessDialog);
    f.Required("_resultsFailedDialog", _resultsFailedDialog);
    f.Required("_tutorialEndDialog", _tutorialEndDialog);
    f.Required("_getReadyTwoPlayersDialog", _getReadyTwoPlayersDialog);
    f.Required("_getReadySandboxDialog", _getReadySandboxDialog);
    f("_lifeBarBackground", _lifeBarBackground);
    f("_lifeBarForeground", _lifeBarForeground);
    f("_staminaBarBackground", _staminaBarBackground);
    f("_staminaBarForeground", _staminaBarForeground);
    f("_scoreText", _scoreText);
    f("_trickScoreText", _trickScoreText);
    f("_trickScoreXText", _trickScoreXText);
    f("_trickScoreMultiplierText", _trickScoreMultiplierText);
    f("_trickScoreCanvasGroup", _trickScoreCanvasGroup);
    f("_tutorialPanel", _tutorialPanel);
    f("_volumeAnimator", _volumeAnimator);
    f("_gameControls", _gameControls);
    f("backflipSprites", backflipSprites);
    f("_backflipOneButton", _backflipOneButton);
    f("_backflipTwoButton", _backflipTwoButton);
    f("_backflipOnePlayerTwoButton", _backflipOnePlayerTwoButton);
    f("_backflipTwoPlayerTwoButton", _backflipTwoPlayerTwoButton);
    f("_lowGravityButton", _lowGravityButton);
    f("_sloMoButton", _sloMoButton);
    f("_eyeButton", _eyeButton);
    f("_locationButton", _locationButton);
    f("_statusGoalsText", _statusGoalsText);
    f("_statusPlayerLevelText", _statusPlayerLevelText);
    f("_statusExperienceBarForeground", _statusExperienceBarForeground);
    f("_statusExperienceBarBackground", _statusExperienceBarBackground);
    f("_statusBestScoreText", _statusBestScoreText);
    f("_gameObjectives", _gameObjectives);
    f("LevelNumber", LevelNumber);
}
ENGINE_REGISTER_COMPONENT(GameController);

bool GameController::OnMessage(std::string_view message) {
    // A linear search that compares the text exactly and stops at the first match. A new button
    // operation needs an entry in the table and a larger array size. A size greater than the
    // number of entries would leave blank ones holding a null method pointer.
    for (const auto& [name, operation] : ButtonMessages) {
        if (name != message) continue;
        (this->*operation)();
        return true;
    }
    // An unknown name runs nothing, and the caller learns of it from the result.
    return false;
}

void GameController::Awake() {
    // The mode comes first because it decides whether the second athlete stays in the scene.
    _gameMode = Level::Instance()->GameMode();
    if (_gameMode == GameMode::TwoPlayers) {
        if (_player2) _player2->gameObject().SetActive(true);
    } else if (_player2) {
        engine::GameObject::Destroy(_player2.Get());
        // The empty reference is how the rest of the class knows that there is one athlete: Start,
        // RestartLevel and UpdateCamera all branch on it.
        _player2 = nullptr;
    }
    // Has to exist before the component is enabled or disabled, since OnDisable uses it without a
    // null test.
    _inputActions = std::make_unique<InputActions>();
    BindInputActions();
    _gamepad = GamepadOverlay::Instance();
    _haptics = Haptics::Instance();
    if (_gamepad) _gamepad->gameObject().SetActive(true);
    // A lambda cannot be compared with another for removal, so the listener is identified by the
    // returned token, which OnDestroy hands back. The lambda captures this object and must not
    // outlast it.
    _deviceChangeToken = engine::InputSystem::Instance()->OnDeviceChange.AddListener(
        [this](engine::InputDevice& device, engine::InputDeviceChange change) { OnDeviceChange(device, change); });
    AssignConnectedGamepads();
}

// A scene loaded in play swaps in at the end of a frame, and the next frame's input comes
// before Start: the actions wait for Start, which finds the menu, the level record and the sounds.
void GameController::OnEnable() {
    BindOverlay(true);
    // Matters when the component is disabled and enabled again after Start: it undoes the Disable
    // in OnDisable.
    if (_startDone) _inputActions->Enable();
    BindOrientationListener(true);
}

void GameController::OnDisable() {
    BindOverlay(false);
    _inputActions->Disable();
    BindOrientationListener(false);
}

// The sound service, the input system and the touch overlay outlive the scene. The overlay
// leaves the screen with its level (the next level's controller brings it back), enabled
// again whether or not the menu had it off.
void GameController::OnDestroy() {
    // The overlay is asked for again because _gamepad is a raw pointer, which would not turn null
    // if the overlay had been destroyed first.
    if (GamepadOverlay* overlay = GamepadOverlay::Instance()) {
        overlay->SetEnabled(true);
        overlay->gameObject().SetActive(false);
    }
    if (_locationButton) {
        _locationButton->OnPressAction.Remove(this, &GameController::OnLocationButtonPressed);
        _locationButton->OnLongPressAction.Remove(this, &GameController::OnLocationButtonLongPressed);
    }
    // Filled in by Start, as _gameMenu is, so both can still be null if the object is destroyed
    // before Start has run.
    if (_soundManager) _soundManager->MusicDeathOnFinishedCallback().Remove(this, &GameController::OnDeathMusicFinished);
    if (auto* input = engine::InputSystem::Instance()) input->OnDeviceChange.RemoveListener(_deviceChangeToken);
    if (Checkbox* collisions = _gameMenu ? _gameMenu->CollisionsCheckbox() : nullptr)
        collisions->OnCheckboxChanged.Remove(this, &GameController::OnSettingsCollisionsChanged);
}

// The listener outlives the scene, so the handlers come off whenever the controller is disabled.
void GameController::BindOrientationListener(bool bind) {
    if (bind) {
        // The instance is remembered so that the handlers are later removed from the same object
        // they were added to. Unbinding with nothing bound does nothing.
        _orientationListener = OrientationChangeListener::Instance();
        _orientationListener->OnOrientationChanged.Add(this, &GameController::HandleOrientationChange);
        _orientationListener->OnScreenSizeChanged.Add(this, &GameController::HandleScreenSizeChange);
    } else if (_orientationListener) {
        _orientationListener->OnOrientationChanged.Remove(this, &GameController::HandleOrientationChange);
        _orientationListener->OnScreenSizeChanged.Remove(this, &GameController::HandleScreenSizeChange);
    }
}

void GameController::Start() {
    _startDone = true;
    _inputActions->Enable();
    engine::Time::SetFixedDeltaTime(PhysicsStep);
    // Comes early because the hook-up of the collisions checkbox further down needs _gameMenu.
    FindMenuObjects();
    if ((_freestyleTimer = FindNamed<FreestyleTimer>("FreestyleTimer"))) {
        _freestyleTimer->SetDelegate(this);
        // Hiding also stops the countdown, so none is running when the first dialog opens.
        _freestyleTimer->HideTimer();
    }
    _soundManager = SoundManager::Instance();
    if (_soundManager) {
        _soundManager->PlayAmbientCitySound();
        _soundManager->PlayAmbientForestSound();
        _soundManager->MusicDeathOnFinishedCallback().Add(this, &GameController::OnDeathMusicFinished);
    }
    _player->SetPlayerDelegate(this);
    if (_locationButton) {
        _locationButton->OnPressAction.Add(this, &GameController::OnLocationButtonPressed);
        _locationButton->OnLongPressAction.Add(this, &GameController::OnLocationButtonLongPressed);
    }
    OnTrickScoreChanged(0, 0, false);
    // Has to be settled before the first dialog opens, because opening one selects its default
    // button only if the selection is not hidden.
    _selectionHidden = !GameSettings::IsNavigatingLikeAGamepad();
    // The level record holds this scene's number before a show handler reads it.
    _level = Level::Instance();
    _level->SetLevelNumber(LevelNumber);
    // The handlers have to be in place before ShowFirstDialog brings a dialog up.
    WireDialogs();
    ShowFirstDialog();
    if (_gameMode == GameMode::TwoPlayers) {
        // Applies the stored setting once; later changes arrive through the checkbox handler added
        // below.
        SetPlayersColiideWithEachOther(GameSettings::Instance()->CollisionsEnabled());
        if (Checkbox* collisions = _gameMenu ? _gameMenu->CollisionsCheckbox() : nullptr)
            collisions->OnCheckboxChanged.Add(this, &GameController::OnSettingsCollisionsChanged);
    }
    _player->SetAdvanced(true);
    for (auto& objective : _gameObjectives) objective->ResetObjective();

    // Where the scene puts the athlete is the start of the course. It is read before the athlete
    // is reset and kept in the level record for RestartLevel.
    const engine::Vector3 start = _player->transform().Position();
    _level->SetStartPositionX(start.x);
    _level->SetStartPositionY(start.y);
    _level->SetLevelNumber(LevelNumber);
    // Gathered here for RestartLevel, which resets each one through its raw pointer, so these
    // objects have to stay alive as long as the level can be restarted.
    _gameObjects = engine::GameObject::FindObjectsOfType<TQLGameObject>();
    _cameraOffsetMoveX = 0;

    if (_gameMode == GameMode::Multiplayer) {
        _player->ResetAtPosition(start.x, start.y);
    } else {
        _player->SetSpawnPointAt(start.x, start.y);
        _player->ResetPlayer();
    }
    OnStaminaChanged(1);
    if (_player2) {
        _player2->SetPlayerDelegate(this);
        _player2->SetAdvanced(true);
        _player2->SetPractice(true);
        // Athlete two starts 0.75 to the left: with a start at x = 10 it stands at 9.25.
        // RestartLevel repeats this offset, and the two must agree.
        _player2->SetSpawnPointAt(start.x - 0.75f, start.y);
        _player2->ResetPlayer();
        _player->SetPractice(true);
    }
    StartCamera(start.x, start.y);
}

void GameController::FindMenuObjects() {
    _gameMenu = FindNamed<GameMenu>("GameMenu");
    _resumeButton = FindNamed<engine::Button>("ResumeButton");
    _statusPanel = FindNamed<engine::CanvasGroup>("StatusPanel");
    _controlsPanel = FindNamed<engine::CanvasGroup>("ControlsPanel");
    _settingsPanel = FindNamed<engine::CanvasGroup>("SettingsPanel");
}

void GameController::RestartLevel() {
    // Pending calls are stopped before anything is reset, so that an action scheduled in the last
    // attempt cannot fire in the new one.
    for (engine::RoutineHandle& call : _delayedCalls) StopRoutine(call);
    _delayedCalls.clear();
    ZeroLookAhead();
    // Drops any zoom from the last attempt. The two depths differ by the 8 units that
    // HandleOrientationChange adds or takes away: -20 - 8 = -28.
    _cameraZPosition = GameSettings::IsPortrait() ? -28 : -20;
    const float startX = _level->StartPositionX(), startY = _level->StartPositionY();
    // The spawn point is set before ResetPlayer, in the same order as in Start.
    _player->SetSpawnPointAt(startX, startY);
    if (_player2) _player2->SetSpawnPointAt(startX - 0.75f, startY);
    for (TQLGameObject* object : _gameObjects) object->ResetGameObject();
    _player->ResetPlayer();
    for (auto& objective : _gameObjectives) objective->ResetObjective();
    // Level 1 is the one level where a restart also rewinds the tutorial.
    if (_level->LevelNumber() == 1) Tutorial::Instance()->StartOver();
}

// Back to the mode's first dialog, with the freestyle countdown and any other dialog gone.
void GameController::OnRestartButtonPressed() {
    RestartLevel();
    if (_freestyleTimer) _freestyleTimer->HideTimer();
    BringBackDialogUnderMenu();  // to be closed with the others
    // Entries may be null, and Hide is called only on dialogs that are showing.
    for (UIDialog* dialog : Dialogs())
        if (dialog && dialog->IsVisible()) dialog->Hide();
    // No dialog is left aside by now, so closing the menu has none to bring back over the first
    // dialog.
    HideGameMenu();
    ShowFirstDialog();
}

void GameController::QuitToHomeScene() {
    // Ends the slow motion of a death first, so that it does not run on while the scene is being
    // left.
    StopDeathSloMo();
    StartRoutine(LoadHomeScene());
}

// Runs `action` once after `delay` seconds of game time; a restart cancels it.
void GameController::RunAfterDelay(std::function<void()> action, float delay) {
    // Handles of finished calls are dropped at each new request, which keeps the list from growing
    // over a long level.
    std::erase_if(_delayedCalls, [](const engine::RoutineHandle& call) { return !engine::Engine::Current().Routines().IsRunning(call); });
    _delayedCalls.push_back(StartRoutine(DelayedCall(std::move(action), delay)));
}

// The function is taken by value so that it lives in the coroutine's own frame during the wait. A
// reference would dangle as soon as RunAfterDelay returned.
engine::Routine GameController::DelayedCall(std::function<void()> action, float delay) {
    co_await engine::WaitSeconds{delay};
    action();
}

engine::Routine GameController::LoadHomeScene() {
    // The load is started but not waited for: the routine ends a frame later, whether or not the
    // home scene is ready.
    engine::SceneManager::LoadSceneAsync("HomeScene");
    co_await engine::NextFrame{};
}

void GameController::Update() {
    UpdateDragTarget();
    UpdateSelection();
}

// The camera moves after the updates so that it follows the place the athlete reached in this
// frame and does not trail by one.
void GameController::LateUpdate() { UpdateCamera(engine::Time::DeltaTime()); }

// The delegate interface asks for this method, but the controller takes no action on such a reset.
void GameController::OnResetAtSpawnPointNormal() {}

}  // namespace game
