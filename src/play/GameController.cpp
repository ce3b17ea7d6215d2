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
#include "player/Player.h"
#include "platform/core/SceneManager.h"
#include "platform/gui/Button.h"
#include "platform/gui/EventSystem.h"
#include "platform/gui/Image.h"
#include "platform/gui/Text.h"
#include "platform/input/Gamepad.h"
#include "platform/l10n/Format.h"
#include "platform/l10n/Localization.h"
#include "play/FreestyleTimer.h"
#include "play/Tutorial.h"
#include "services/GameSettings.h"
#include "services/Level.h"
#include "services/SoundManager.h"
#include "ui/UIDialog.h"

#include <string_view>

namespace game {

namespace {
constexpr float PhysicsStep = 1.0f / 60.0f;
}  // namespace

GameController::GameController() = default;
GameController::~GameController() = default;

void GameController::Describe(engine::Fields& f) {
    f("_player", _player);
    f("_player2", _player2);
    f("_camera", _camera);
    f("_followCamera", _followCamera);
    f("_getReadyDialog", _getReadyDialog);
    f("_difficultyDialog", _difficultyDialog);
    f("_resultsSuccessDialog", _resultsSuccessDialog);
    f("_resultsFailedDialog", _resultsFailedDialog);
    f("_tutorialEndDialog", _tutorialEndDialog);
    f("_getReadyTwoPlayersDialog", _getReadyTwoPlayersDialog);
    f("_getReadySandboxDialog", _getReadySandboxDialog);
    f("_lifeBarBackground", _lifeBarBackground);
    f("_lifeBarForeground", _lifeBarForeground);
    f("_staminaBarBackground", _staminaBarBackground);
    f("_staminaBarForeground", _staminaBarForeground);
    f("_scoreText", _scoreText);
    f("_gameObjectives", _gameObjectives);
    f("LevelNumber", LevelNumber);
}
ENGINE_REGISTER_COMPONENT(GameController);

void GameController::Awake() {
    _gameMode = Level::Instance()->GameMode();
    if (_gameMode == GameMode::TwoPlayers) {
        if (_player2) _player2->gameObject().SetActive(true);
    } else if (_player2) {
        engine::GameObject::Destroy(_player2.Get());
        _player2 = nullptr;
    }
    _inputActions = std::make_unique<InputActions>();
    BindInputActions();
    _gamepad = GamepadOverlay::Instance();
    _haptics = Haptics::Instance();
    if (_gamepad) _gamepad->gameObject().SetActive(true);
    _deviceChangeToken = engine::InputSystem::Instance()->OnDeviceChange.AddListener(
        [this](engine::InputDevice& device, engine::InputDeviceChange change) { OnDeviceChange(device, change); });
    AssignConnectedGamepads();
}

void GameController::OnEnable() {
    BindOverlay(true);
    _inputActions->Enable();
    BindOrientationListener(true);
}

void GameController::OnDisable() {
    BindOverlay(false);
    _inputActions->Disable();
    BindOrientationListener(false);
}

// The sound service and the input system outlive the scene.
void GameController::OnDestroy() {
    if (_soundManager) _soundManager->MusicDeathOnFinishedCallback().Remove(this, &GameController::OnDeathMusicFinished);
    if (auto* input = engine::InputSystem::Instance()) input->OnDeviceChange.RemoveListener(_deviceChangeToken);
}

// The listener outlives the scene, so the handlers come off whenever the controller is disabled.
void GameController::BindOrientationListener(bool bind) {
    if (bind) {
        _orientationListener = OrientationChangeListener::Instance();
        _orientationListener->OnOrientationChanged.Add(this, &GameController::HandleOrientationChange);
        _orientationListener->OnScreenSizeChanged.Add(this, &GameController::HandleScreenSizeChange);
    } else if (_orientationListener) {
        _orientationListener->OnOrientationChanged.Remove(this, &GameController::HandleOrientationChange);
        _orientationListener->OnScreenSizeChanged.Remove(this, &GameController::HandleScreenSizeChange);
    }
}

void GameController::Start() {
    engine::Time::SetFixedDeltaTime(PhysicsStep);
    if (engine::GameObject* timer = engine::GameObject::Find("FreestyleTimer")) {
        _freestyleTimer = timer->GetComponent<FreestyleTimer>();
        _freestyleTimer->SetDelegate(this);
        _freestyleTimer->HideTimer();
    }
    _soundManager = SoundManager::Instance();
    if (_soundManager) {
        _soundManager->PlayAmbientCitySound();
        _soundManager->PlayAmbientForestSound();
        _soundManager->MusicDeathOnFinishedCallback().Add(this, &GameController::OnDeathMusicFinished);
    }
    _player->SetPlayerDelegate(this);
    _selectionHidden = engine::Gamepad::Current() == nullptr;
    // The level record holds this scene's number before a show handler reads it.
    _level = Level::Instance();
    _level->SetLevelNumber(LevelNumber);
    WireDialogs();
    ShowFirstDialog();
    _player->SetAdvanced(true);
    for (auto& objective : _gameObjectives) objective->ResetObjective();

    const engine::Vector3 start = _player->transform().Position();
    _level->SetStartPositionX(start.x);
    _level->SetStartPositionY(start.y);
    _level->SetLevelNumber(LevelNumber);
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
        _player2->SetSpawnPointAt(start.x - 0.75f, start.y);
        _player2->ResetPlayer();
        _player->SetPractice(true);
    }
    StartCamera(start.x, start.y);
}

void GameController::WireDialogs() {
    using C = GameController;
    auto wire = [this](UIDialog* dialog, void (C::*show)(), void (C::*hide)(), void (C::*upper)(), void (C::*middle)(),
                       void (C::*bottom)()) {
        if (!dialog) return;
        if (show) dialog->OnDialogShow.Add(this, show);
        if (hide) dialog->OnDialogHide.Add(this, hide);
        if (upper) dialog->OnUpperButtonPressed.Add(this, upper);
        if (middle) dialog->OnMiddleButtonPressed.Add(this, middle);
        if (bottom) dialog->OnBottomButtonPressed.Add(this, bottom);
    };
    if (_gameMode == GameMode::Multiplayer) return;
    if (LevelNumber == 0) {
        wire(_getReadySandboxDialog.Get(), &C::OnGetReadySandboxDialogShow, nullptr, nullptr, nullptr,
             &C::OnGetReadySandboxDialogPlayButtonPressed);
    } else if (_gameMode == GameMode::TwoPlayers) {
        wire(_getReadyTwoPlayersDialog.Get(), &C::OnGetReadyTwoPlayersDialogShow, nullptr, nullptr, nullptr,
             &C::OnGetReadyTwoPlayersDialogPlayButtonPressed);
    } else if (LevelNumber == 1) {
        wire(_getReadyDialog.Get(), &C::OnGetReadyDialogShow, nullptr, &C::OnGetReadyDialogPracticeButtonPressed,
             &C::OnGetReadyDialogPlayButtonPressed, &C::OnGetReadyDialogFreestyleButtonPressed);
    } else {
        wire(_getReadyDialog.Get(), &C::OnGetReadyDialogShow, nullptr, &C::OnGetReadyDialogPlayButtonPressed,
             &C::OnGetReadyDialogFreestyleButtonPressed, &C::OnGetReadyDialogPracticeButtonPressed);
    }
    if (_gameMode != GameMode::OnePlayer) return;
    wire(_difficultyDialog.Get(), &C::OnDifficultyDialogShow, &C::OnDifficultyDialogHide, nullptr,
         &C::OnDifficultyDialogBeginnerButtonPressed, &C::OnDifficultyDialogAdvancedButtonPressed);
    wire(_resultsSuccessDialog.Get(), &C::OnResultsSuccessDialogShow, &C::OnResultsDialogHide, nullptr,
         &C::OnResultsDialogRetryButtonPressed, &C::OnResultsDialogMainMenuButtonPressed);
    wire(_resultsFailedDialog.Get(), &C::OnResultsFailedDialogShow, &C::OnResultsDialogHide,
         &C::OnResultsDialogRetryButtonPressed, &C::OnResultsFailedDialogPracticeButtonPressed,
         &C::OnResultsDialogMainMenuButtonPressed);
    wire(_tutorialEndDialog.Get(), &C::OnTutorialEndDialogShow, &C::OnTutorialEndDialogHide,
         &C::OnTutorialEndDialogContinueButtonPressed, &C::OnTutorialEndDialogPlayButtonPressed,
         &C::OnTutorialEndDialogPracticeButtonPressed);
}

// The mode's first dialog; without one (Multiplayer) play starts at once.
void GameController::ShowFirstDialog() {
    UIDialog* first = nullptr;
    if (_gameMode == GameMode::OnePlayer) first = LevelNumber == 0 ? _getReadySandboxDialog.Get() : _getReadyDialog.Get();
    if (_gameMode == GameMode::TwoPlayers)
        first = LevelNumber == 0 ? _getReadySandboxDialog.Get() : _getReadyTwoPlayersDialog.Get();
    if (first) first->Show();
}

void GameController::OpenDialogInput(engine::Button* selected) {
    _inputActions->Player().Disable();
    _inputActions->UI().Navigate().Enable();
    if (_selectionHidden || !selected) return;
    if (auto* events = engine::EventSystem::Current()) events->SetSelectedGameObject(&selected->gameObject());
}

void GameController::StartPlayInput() {
    _inputActions->Player().Enable();
    _inputActions->UI().Navigate().Disable();
}

void GameController::SetFlags(Player& player, bool practice, bool freestyle, bool advanced) {
    player.SetPractice(practice);
    player.SetFreestyle(freestyle);
    player.SetAdvanced(advanced);
}

void GameController::ZeroLookAhead() {
    _cameraOffsetXRatio = 0;
    _cameraOffsetYRatio = 0;
}

void GameController::ShowObjective(GameObjective& objective) {
    if (objective.Marker()) objective.Marker()->SetActive(true);
    if (objective.StartContactingPlayer(_player->gameObject())) objective.SetCurrent(true);
}

void GameController::PrepareObjectivesForPractice() {
    for (auto& objective : _gameObjectives) {
        objective->ResetWithMarkerHidden(true);
        if (objective->StartContactingPlayer(_player->gameObject())) objective->SetCurrent(true);
    }
}

void GameController::DeactivateTutorialOnFirstCourse() {
    if (_level->LevelNumber() == 1) Tutorial::Instance()->gameObject().SetActive(false);
}

void GameController::OnGetReadyDialogShow() {
    OpenDialogInput(_getReadyDialog->UpperButton());
    _getReadyDialog->SetMessage(engine::Format(engine::Localization::Get("Strings", "one_player_get_ready_message"),
                                               Level::GetLevelName(LevelNumber)));
}

void GameController::OnGetReadyTwoPlayersDialogShow() {
    OpenDialogInput(_getReadyTwoPlayersDialog->BottomButton());
    _getReadyTwoPlayersDialog->SetMessage(engine::Format(
        engine::Localization::Get("Strings", "two_players_get_ready_message"), Level::GetLevelName(LevelNumber)));
}

void GameController::OnGetReadySandboxDialogShow() {
    OpenDialogInput(_getReadySandboxDialog->BottomButton());
}
void GameController::OnDifficultyDialogShow() { OpenDialogInput(_difficultyDialog->MiddleButton()); }
void GameController::OnDifficultyDialogHide() { StartPlayInput(); }
void GameController::OnResultsSuccessDialogShow() {
    OpenDialogInput(_resultsSuccessDialog->MiddleButton());
}
void GameController::OnResultsFailedDialogShow() {
    OpenDialogInput(_resultsFailedDialog->UpperButton());
}
void GameController::OnResultsDialogHide() { StartPlayInput(); }
void GameController::OnTutorialEndDialogShow() { OpenDialogInput(_tutorialEndDialog->UpperButton()); }
void GameController::OnTutorialEndDialogHide() { StartPlayInput(); }

void GameController::OnGetReadyDialogPracticeButtonPressed() {
    ZeroLookAhead();
    SetFlags(*_player, true, false, true);
    _getReadyDialog->Hide();
    if (_level->LevelNumber() == 1) {
        Tutorial* tutorial = Tutorial::Instance();
        tutorial->gameObject().SetActive(true);
        tutorial->SetPlayer(_player.Get());
        for (auto& objective : _gameObjectives) {
            const std::string_view name = objective->gameObject().Name();
            if (name.ends_with("e1") || name.ends_with("e2") || name.ends_with("e3")) {
                ShowObjective(*objective);
            } else {
                objective->SetCompleted(true);
            }
        }
    } else {
        PrepareObjectivesForPractice();
    }
    StartPlayInput();
}

void GameController::OnGetReadyDialogPlayButtonPressed() {
    _player->SetPractice(false);
    DeactivateTutorialOnFirstCourse();
    _getReadyDialog->Hide();
    _difficultyDialog->Show();
}

void GameController::OnGetReadyDialogFreestyleButtonPressed() {
    ZeroLookAhead();
    SetFlags(*_player, false, true, true);
    for (auto& objective : _gameObjectives) objective->SetCompleted(true);
    _getReadyDialog->Hide();
    DeactivateTutorialOnFirstCourse();
    if (_freestyleTimer) _freestyleTimer->StartTimer();
    _player->SetObjective(nullptr);
    StartPlayInput();
}

void GameController::OnGetReadyTwoPlayersDialogPlayButtonPressed() {
    for (auto& objective : _gameObjectives) objective->SetCompleted(true);
    ZeroLookAhead();
    SetFlags(*_player, true, false, true);
    if (_player2) SetFlags(*_player2, true, false, true);
    _getReadyTwoPlayersDialog->Hide();
    StartPlayInput();
}

void GameController::OnGetReadySandboxDialogPlayButtonPressed() {
    ZeroLookAhead();
    SetFlags(*_player, true, false, true);
    if (_player2) {
        _player2->SetAdvanced(true);
        _player2->SetPractice(true);
    }
    _getReadySandboxDialog->Hide();
    StartPlayInput();
}

void GameController::OnDifficultyDialogBeginnerButtonPressed() {
    ZeroLookAhead();
    SetFlags(*_player, false, false, false);
    for (auto& objective : _gameObjectives) {
        if (objective->Beginner()) {
            ShowObjective(*objective);
        } else {
            objective->SetCompleted(true);
        }
    }
    _difficultyDialog->Hide();
}

void GameController::OnDifficultyDialogAdvancedButtonPressed() {
    ZeroLookAhead();
    SetFlags(*_player, false, false, true);
    for (auto& objective : _gameObjectives) ShowObjective(*objective);
    _difficultyDialog->Hide();
}

void GameController::OnResultsDialogRetryButtonPressed() {
    RestartLevel();
    if (_player->Freestyle()) {
        if (_freestyleTimer) _freestyleTimer->StartTimer();
    } else {
        for (auto& objective : _gameObjectives) {
            if (_player->Advanced() || objective->Beginner()) {
                if (objective->Marker()) objective->Marker()->SetActive(true);
            } else {
                objective->SetCompleted(true);
            }
        }
    }
    if (_resultsSuccessDialog->IsVisible()) _resultsSuccessDialog->Hide();
    if (_resultsFailedDialog->IsVisible()) _resultsFailedDialog->Hide();
}

void GameController::OnResultsFailedDialogPracticeButtonPressed() {
    ZeroLookAhead();
    SetFlags(*_player, true, false, true);
    PrepareObjectivesForPractice();
    _player->ResetContinue();
    _resultsFailedDialog->Hide();
}

void GameController::OnResultsDialogMainMenuButtonPressed() { QuitToHomeScene(); }

void GameController::OnTutorialEndDialogContinueButtonPressed() { _tutorialEndDialog->Hide(); }

void GameController::OnTutorialEndDialogPlayButtonPressed() {
    RestartLevel();
    _player->SetPractice(false);
    DeactivateTutorialOnFirstCourse();
    _tutorialEndDialog->Hide();
    _difficultyDialog->Show();
}

void GameController::OnTutorialEndDialogPracticeButtonPressed() {
    ZeroLookAhead();
    SetFlags(*_player, true, false, true);
    DeactivateTutorialOnFirstCourse();
    for (auto& objective : _gameObjectives) objective->ResetWithMarkerHidden(true);
    _tutorialEndDialog->Hide();
}

void GameController::RestartLevel() {
    for (engine::RoutineHandle& call : _delayedCalls) StopRoutine(call);
    _delayedCalls.clear();
    ZeroLookAhead();
    _cameraZPosition = GameSettings::IsPortrait() ? -28 : -20;
    const float startX = _level->StartPositionX(), startY = _level->StartPositionY();
    _player->SetSpawnPointAt(startX, startY);
    if (_player2) _player2->SetSpawnPointAt(startX - 0.75f, startY);
    for (TQLGameObject* object : _gameObjects) object->ResetGameObject();
    _player->ResetPlayer();
    for (auto& objective : _gameObjectives) objective->ResetObjective();
}

// Back to the mode's first dialog, with the freestyle countdown and any other dialog gone.
void GameController::OnRestartButtonPressed() {
    RestartLevel();
    if (_freestyleTimer) _freestyleTimer->HideTimer();
    for (UIDialog* dialog : {_getReadyDialog.Get(), _difficultyDialog.Get(), _resultsSuccessDialog.Get(),
                             _resultsFailedDialog.Get(), _tutorialEndDialog.Get(), _getReadyTwoPlayersDialog.Get(),
                             _getReadySandboxDialog.Get()})
        if (dialog && dialog->IsVisible()) dialog->Hide();
    ShowFirstDialog();
}

void GameController::QuitToHomeScene() {
    StopDeathSloMo();
    StartRoutine(LoadHomeScene());
}

// Runs `action` once after `delay` seconds of game time; a restart cancels it.
void GameController::RunAfterDelay(std::function<void()> action, float delay) {
    std::erase_if(_delayedCalls, [](const engine::RoutineHandle& call) { return !engine::Engine::Current().Routines().IsRunning(call); });
    _delayedCalls.push_back(StartRoutine(DelayedCall(std::move(action), delay)));
}

engine::Routine GameController::DelayedCall(std::function<void()> action, float delay) {
    co_await engine::WaitSeconds{delay};
    action();
}

engine::Routine GameController::LoadHomeScene() {
    engine::SceneManager::LoadSceneAsync("HomeScene");
    co_await engine::NextFrame{};
}

void GameController::LateUpdate() { UpdateCamera(engine::Time::DeltaTime()); }

void GameController::OnLowGravityPowerUpChanged(Player*, bool) {}
void GameController::OnSloMoPowerUpChanged(Player*, bool) {}
void GameController::OnTrickScoreChanged(int, int, bool) {}
void GameController::OnResetAtSpawnPointNormal() {}

}  // namespace game
