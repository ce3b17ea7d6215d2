#include "play/GameController.h"

#include "level/GameObjective.h"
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
    if (_gameMode != GameMode::TwoPlayers && _player2) {
        engine::GameObject::Destroy(&_player2->gameObject());
        _player2 = nullptr;
    }
    _inputActions = std::make_unique<InputActions>();
    BindInputActions();
}

void GameController::OnEnable() { _inputActions->Enable(); }
void GameController::OnDisable() { _inputActions->Disable(); }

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
