#include "play/GameController.h"

#include "player/Player.h"

namespace game {

void GameController::BindInputActions() {
    auto player = _inputActions->Player();
    player.Action().Performed.Add(this, &GameController::OnActionBegan);
    player.Action().Canceled.Add(this, &GameController::OnActionEnded);
    player.ActionP2().Performed.Add(this, &GameController::OnActionBeganPlayerTwo);
    player.ActionP2().Canceled.Add(this, &GameController::OnActionEndedPlayerTwo);
    player.MoveKeyboard().Performed.AddListener(
        [this](const Context& context) { OnKeybordMovePerformed(*_player, context.ReadValue<engine::Vector2>()); });
    player.MoveKeyboard().Canceled.AddListener([this](const Context&) { OnKeyboardMoveEnded(*_player); });
    player.MoveKeyboardP2().Performed.Add(this, &GameController::OnArrowsMoved);
    player.MoveKeyboardP2().Canceled.Add(this, &GameController::OnArrowsEnded);
    player.Run().Performed.Add(this, &GameController::OnRunBegan);
    player.Run().Canceled.Add(this, &GameController::OnRunEnded);
    player.RunP2().Performed.Add(this, &GameController::OnRunBeganPlayerTwo);
    player.RunP2().Canceled.Add(this, &GameController::OnRunEndedPlayerTwo);
    player.Backflip1().Performed.Add(this, &GameController::OnBackflipOneChange);
    player.Backflip2().Performed.Add(this, &GameController::OnBackflipTwoChange);
    player.Backflip1P2().Performed.Add(this, &GameController::OnBackflipOnePlayerTwoChange);
    player.Backflip2P2().Performed.Add(this, &GameController::OnBackflipTwoPlayerTwoChange);
    player.ZoomIn().Performed.AddListener([this](const Context&) { Zoom(1); });
    player.ZoomOut().Performed.AddListener([this](const Context&) { Zoom(-1); });
    auto ui = _inputActions->UI();
    ui.Navigate().Disable();
    ui.ScrollWheel().Performed.AddListener(
        [this](const Context& context) { Zoom(context.ReadValue<engine::Vector2>().y * 0.05f); });
}

// Keyboard, mouse and unassigned pads drive athlete one; only pad two drives athlete two.
Player* GameController::RouteToAny(const Context& context) const {
    if (_player2 && _gamepadTwo && context.Device() == _gamepadTwo) return _player2.Get();
    return _player.Get();
}

Player* GameController::PlayerTwoOrOne() const { return _player2 ? _player2.Get() : _player.Get(); }

void GameController::PressAction(Player& player) {
    player.SetControllerAction(true);
    player.Action();
}

void GameController::ReleaseAction(Player& player) { player.SetControllerAction(false); }

void GameController::OnActionBegan(const Context& context) { PressAction(*RouteToAny(context)); }
void GameController::OnActionEnded(const Context& context) { ReleaseAction(*RouteToAny(context)); }
void GameController::OnActionBeganPlayerTwo(const Context&) { PressAction(*PlayerTwoOrOne()); }
void GameController::OnActionEndedPlayerTwo(const Context&) { ReleaseAction(*PlayerTwoOrOne()); }

void GameController::OnRunBegan(const Context& context) { RouteToAny(context)->SetToggleRun(true); }
void GameController::OnRunEnded(const Context& context) { RouteToAny(context)->SetToggleRun(false); }
void GameController::OnRunBeganPlayerTwo(const Context&) {
    if (_player2) _player2->SetToggleRun(true);
}
void GameController::OnRunEndedPlayerTwo(const Context&) {
    if (_player2) _player2->SetToggleRun(false);
}

void GameController::OnKeybordMovePerformed(Player& player, engine::Vector2 value) {
    if (value.x != 0) {
        player.SetControllerLeft(value.x < 0);
        player.SetControllerRight(value.x > 0);
        if (value.x < 0) {
            player.MoveLeft();
        } else {
            player.MoveRight();
        }
        player.SetControllerUp(false);
        player.SetControllerDown(false);
        return;
    }
    player.SetControllerLeft(false);
    player.SetControllerRight(false);
    player.StopMoving();
    if (value.y > 0) {
        player.SetControllerDown(false);
        player.SetControllerUp(true);
        player.JumpAndHang();
    } else {
        player.SetControllerUp(false);
        player.SetControllerDown(value.y < 0);
    }
}

void GameController::OnKeyboardMoveEnded(Player& player) {
    player.SetControllerLeft(false);
    player.SetControllerRight(false);
    player.SetControllerUp(false);
    player.SetControllerDown(false);
    player.StopMoving();
}

void GameController::OnArrowsMoved(const Context& context) {
    OnKeybordMovePerformed(*PlayerTwoOrOne(), context.ReadValue<engine::Vector2>());
}
void GameController::OnArrowsEnded(const Context&) { OnKeyboardMoveEnded(*PlayerTwoOrOne()); }

void GameController::OnBackflipOneChange(const Context& context) { RouteToAny(context)->NextFirstBackflip(); }
void GameController::OnBackflipTwoChange(const Context& context) { RouteToAny(context)->NextSecondBackflip(); }
void GameController::OnBackflipOnePlayerTwoChange(const Context&) {
    if (_player2) _player2->NextFirstBackflip();
}
void GameController::OnBackflipTwoPlayerTwoChange(const Context&) {
    if (_player2) _player2->NextSecondBackflip();
}

}  // namespace game
