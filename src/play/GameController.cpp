#include "play/GameController.h"

#include "level/GameObjective.h"
#include "level/TQLGameObject.h"
#include "play/GamepadOverlay.h"
#include "services/Haptics.h"
#include "ui/OrientationChangeListener.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/RigCamera.h"
#include "player/Player.h"
#include "services/Level.h"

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

void GameController::OnDestroy() {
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
    _player->SetPlayerDelegate(this);
    _player->SetAdvanced(true);
    for (auto& objective : _gameObjectives) objective->ResetObjective();

    _level = Level::Instance();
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
    if (_player2) {
        _player2->SetPlayerDelegate(this);
        _player2->SetAdvanced(true);
        _player2->SetPractice(true);
        _player2->SetSpawnPointAt(start.x - 0.75f, start.y);
        _player2->ResetPlayer();
        _player->SetPractice(true);
    }
    StartCamera(start.x, start.y);

    // Play starts at once until the start dialogs take over.
    _inputActions->Player().Enable();
    _inputActions->UI().Navigate().Disable();
}

void GameController::LateUpdate() { UpdateCamera(engine::Time::DeltaTime()); }

void GameController::OnLowGravityPowerUpChanged(Player*, bool) {}
void GameController::OnSloMoPowerUpChanged(Player*, bool) {}
void GameController::OnLifesNumberChanged(int) {}
void GameController::OnStaminaChanged(float) {}
void GameController::OnTotalScoreChanged(int) {}
void GameController::OnTrickScoreChanged(int, int, bool) {}
void GameController::OnAddExperience(int) {}
void GameController::OnLandedWithResult(PlayerResults) {}
void GameController::OnObjective(GameObjective*) {}
void GameController::OnPlayerEnteredObjectiveStart(Player*, GameObjective*) {}
void GameController::OnPlayerCompletedObjective(Player*, GameObjective*) {}
void GameController::OnComboTrick() {}
void GameController::OnResetAtSpawnPointNormal() {}
void GameController::OnTimeEnded() {}

}  // namespace game
