/*
 * Turns input actions, the on-screen gamepad and the HUD buttons into calls on one of two
 * athletes. Most handlers first choose the athlete, by device or by action set, and then pass it
 * to a helper shared by both. Stick input is compared with the last position kept for each
 * athlete, so holding a stick still does not repeat a move. The two pad slots are filled at
 * start-up and kept current as devices come and go; they steer the routing and also decide whether
 * the on-screen gamepad is shown.
 */
#include "play/GameController.h"

#include "level/TQLGameObject.h"
#include "platform/gui/Button.h"
#include "platform/gui/Image.h"
#include "platform/input/Gamepad.h"
#include "play/GamepadOverlay.h"
#include "player/Player.h"
#include "services/Haptics.h"

#include <algorithm>
#include <utility>

namespace game {

namespace {
constexpr float WalkThreshold = 0.15f;
// Sideways stick values above 0.15 walk and those above 0.7 run, so 0.5 walks and 0.8 runs; the
// left side mirrors this.
constexpr float RunThreshold = 0.7f;
constexpr float UpDownThreshold = 0.333f;

// Both ends are included, so exactly 0.15 still rests. This matches the strict comparisons that
// begin the walk zones in MoveByStick.
bool InDeadZone(float x) { return x >= -WalkThreshold && x <= WalkThreshold; }
}  // namespace

// Handlers that need the device or value take the context; the lambdas drop it or pick the athlete
// first. They read the athlete pointers when the event fires, so they keep working after
// OnSwitchPlayers swaps them.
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
    // RouteToAny falls back to athlete one, so its result is used directly; RouteToAssigned can
    // return null and needs the test seen in the reset and location handlers.
    player.Backflip1().Performed.AddListener([this](const Context& context) { ChangeFirstBackflip(*RouteToAny(context)); });
    player.Backflip2().Performed.AddListener([this](const Context& context) { ChangeSecondBackflip(*RouteToAny(context)); });
    player.Backflip1P2().Performed.AddListener([this](const Context&) { OnBackflipOnePlayerTwoChange(); });
    player.Backflip2P2().Performed.AddListener([this](const Context&) { OnBackflipTwoPlayerTwoChange(); });
    player.Move().Performed.Add(this, &GameController::OnThumbstickMoved);
    player.Move().Canceled.Add(this, &GameController::OnThumbstickEnded);
    player.Reset().Performed.AddListener([this](const Context& context) {
        if (Player* routed = RouteToAssigned(context)) ResetAtSpawnPoint(*routed);
    });
    player.ResetP2().Performed.AddListener([this](const Context&) { OnLocationButtonPressedPlayerTwo(); });
    player.Location().Performed.AddListener([this](const Context& context) {
        if (Player* routed = RouteToAssigned(context)) routed->SetSpawnPointByPlayer();
    });
    player.LocationP2().Performed.AddListener([this](const Context&) { OnLocationButtonLongPressedPlayerTwo(); });
    player.LowGravity().Performed.AddListener([this](const Context&) { OnLowGravityPressed(); });
    player.SloMo().Performed.AddListener([this](const Context&) { OnSloMoPressed(); });
    player.ToggleCamera().Performed.AddListener([this](const Context&) { ToggleCamera(); });
    player.ZoomIn().Performed.AddListener([this](const Context&) { Zoom(1); });
    player.ZoomOut().Performed.AddListener([this](const Context&) { Zoom(-1); });
    player.Click().Performed.AddListener([this](const Context&) { OnTouchBegan(); });
    player.Click().Canceled.AddListener([this](const Context&) { OnTouchEnded(); });
    auto ui = _inputActions->UI();
    ui.Navigate().Performed.AddListener([this](const Context&) { OnNavigating(); });
    // Navigation starts off because play comes without a dialog in some modes. OpenDialogInput
    // turns it on and StartPlayInput turns it off again.
    ui.Navigate().Disable();
    ui.Menu().Performed.AddListener([this](const Context&) { OnMenuButtonPressed(); });
    // Scales the wheel down to zoom steps: a scroll value of 20 gives 1, the same as one press of
    // ZoomIn.
    ui.ScrollWheel().Performed.AddListener(
        [this](const Context& context) { Zoom(context.ReadValue<engine::Vector2>().y * 0.05f); });
}

// Keyboard, mouse and unassigned pads drive athlete one; only pad two drives athlete two.
Player* GameController::RouteToAny(const Context& context) const {
    // The slot is tested before the comparison, so an event without a device cannot match an empty
    // slot.
    if (_player2 && _gamepadTwo && context.Device() == _gamepadTwo) return _player2.Get();
    return _player.Get();
}

// Only an assigned pad is routed while two athletes play; other devices are ignored.
Player* GameController::RouteToAssigned(const Context& context) const {
    // With a single athlete there is nothing to tell apart, so any device is accepted.
    if (!_player2) return _player.Get();
    if (_gamepadOne && context.Device() == _gamepadOne) return _player.Get();
    if (_gamepadTwo && context.Device() == _gamepadTwo) return _player2.Get();
    return nullptr;
}

// Lets the second action set steer athlete one when playing alone, so the arrow keys work there
// too. The second run, flip and location keys do not use this and do nothing without athlete two.
Player* GameController::PlayerTwoOrOne() const { return _player2 ? _player2.Get() : _player.Get(); }

// The held flag is set first, so the athlete's Action already sees the button as down.
void GameController::PressAction(Player& player) {
    player.SetControllerAction(true);
    player.Action();
}

// After a death the results wait for the action button to be let go, so the press that was under
// way does not carry over into the dialog.
void GameController::ReleaseAction(Player& player) {
    player.SetControllerAction(false);
    if (player.IsDead()) ShowOnePlayerResultsAfterDeath();
}

void GameController::OnActionBeganPlayerOne() { PressAction(*_player); }
void GameController::OnActionEndedPlayerOne() { ReleaseAction(*_player); }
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

// Sideways input wins over vertical: (-1, 1) moves left and clears both up and down. The direction
// flags are set before the move call so that the athlete acts on current values.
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
    // Without a sideways part the athlete stops first; then up jumps, down only sets its flag, and
    // (0, 0) leaves both vertical flags cleared.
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

// Running is left alone because the keyboard has its own run key; the stick version, StopByStick,
// clears it as well.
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

void GameController::OnBackflipOneChange() { ChangeFirstBackflip(*_player); }
void GameController::OnBackflipTwoChange() { ChangeSecondBackflip(*_player); }
void GameController::OnBackflipOnePlayerTwoChange() {
    if (_player2) ChangeFirstBackflip(*_player2);
}
void GameController::OnBackflipTwoPlayerTwoChange() {
    if (_player2) ChangeSecondBackflip(*_player2);
}

// The athlete's flip buttons show the kind it has now chosen.
void GameController::ChangeFirstBackflip(Player& player) {
    // The index returned by the athlete picks the sprite, so the button follows the athlete's own
    // choice and keeps no count of its own.
    ShowBackflip(FirstBackflipButton(player), player.NextFirstBackflip());
}
void GameController::ChangeSecondBackflip(Player& player) {
    ShowBackflip(SecondBackflipButton(player), player.NextSecondBackflip());
}

// Chosen by which slot the athlete holds now, so after OnSwitchPlayers the same athlete maps to
// the other button.
engine::Button* GameController::FirstBackflipButton(const Player& player) const {
    return &player == _player.Get() ? _backflipOneButton.Get() : _backflipOnePlayerTwoButton.Get();
}
engine::Button* GameController::SecondBackflipButton(const Player& player) const {
    return &player == _player.Get() ? _backflipTwoButton.Get() : _backflipTwoPlayerTwoButton.Get();
}

void GameController::ShowBackflip(engine::Button* button, int index) const {
    auto* image = button ? button->GetComponent<engine::Image>() : nullptr;
    // An index outside the sprite list leaves the old picture: with four sprites only 0 to 3 are
    // drawn.
    if (image && index >= 0 && index < static_cast<int>(backflipSprites.size())) image->SetSprite(backflipSprites[index]);
}

// Swaps the roles, not the devices: each pad and key set then steers the other athlete. The flip
// pictures are swapped too, so every button keeps showing the choice of the athlete it now belongs
// to.
void GameController::OnSwitchPlayers() {
    if (!_player2) return;
    std::swap(_player, _player2);
    auto swapImages = [](engine::Button* a, engine::Button* b) {
        auto* first = a ? a->GetComponent<engine::Image>() : nullptr;
        auto* second = b ? b->GetComponent<engine::Image>() : nullptr;
        if (!first || !second) return;
        engine::Sprite* sprite = first->GetSprite();
        first->SetSprite(second->GetSprite());
        second->SetSprite(sprite);
    };
    swapImages(_backflipOneButton.Get(), _backflipOnePlayerTwoButton.Get());
    swapImages(_backflipTwoButton.Get(), _backflipTwoPlayerTwoButton.Get());
}

void GameController::OnThumbstickMoved(const Context& context) {
    Player* routed = RouteToAssigned(context);
    if (!routed) return;
    const engine::Vector2 value = context.ReadValue<engine::Vector2>();
    if (routed == _player.Get()) {
        // A physical pad passes false, so only the on-screen stick gives haptic pulses.
        OnThumbstickMovedPlayerOne(value, false);
    } else {
        // Athlete two has its own last position; sharing one pair would make each stick look like
        // a jump of the other.
        MoveByStick(*routed, value, _lastThumbstickPlayerTwoX, _lastThumbstickPlayerTwoY, false);
    }
}

void GameController::OnThumbstickEnded(const Context& context) {
    Player* routed = RouteToAssigned(context);
    if (!routed) return;
    if (routed == _player.Get()) {
        OnThumbstickEndedPlayerOne();
    } else {
        StopByStick(*routed, _lastThumbstickPlayerTwoX, _lastThumbstickPlayerTwoY);
    }
}

// The on-screen stick and athlete one's pad share one remembered position.
void GameController::OnThumbstickMovedPlayerOne(engine::Vector2 value, bool haptics) {
    MoveByStick(*_player, value, _lastThumbstickX, _lastThumbstickY, haptics);
}

void GameController::OnThumbstickEndedPlayerOne() { StopByStick(*_player, _lastThumbstickX, _lastThumbstickY); }

// A new touch counts as starting from the centre, so its first push outside the dead zone is a
// zone change even if the previous touch left a value behind.
void GameController::OnThumbstickBeganPlayerOne() {
    _lastThumbstickX = 0;
    _lastThumbstickY = 0;
}

void GameController::OnThumbtickLongPressPlayerOne() {
    _player->SetSpawnPointByPlayer();
    if (_haptics) _haptics->PlayNormal();
}

// A tap turns running on without moving the stick; the next zone change or release sets it anew.
void GameController::OnThumbtickTapPlayerOne() { _player->SetToggleRun(true); }

// Walk and run zones left and right, up and down zones in the middle; only zone changes act.
void GameController::MoveByStick(Player& player, engine::Vector2 value, float& lastX, float& lastY, bool haptics) {
    const float x = value.x, y = value.y;
    auto pulse = [&] {
        if (haptics && _haptics) _haptics->PlaySoft();
    };
    // Flags and run state are set before the move call, so the athlete starts in the right
    // direction and at the right pace.
    auto start = [&](int direction, bool run) {
        player.SetControllerLeft(direction < 0);
        player.SetControllerRight(direction > 0);
        player.SetToggleRun(run);
        if (direction > 0) {
            player.MoveRight();
        } else {
            player.MoveLeft();
        }
        pulse();
    };
    // Starting from 0, an x of 0.5 walks right, 0.8 runs, 0.9 does nothing as the zone is the
    // same, 0.6 walks again and 0.1 stops.
    if (x != lastX) {
        if (x > RunThreshold && !(lastX > RunThreshold)) {
            // The last value may also lie on the left: going straight from -0.5 to 0.5 starts
            // walking right without a stop between.
            start(1, true);
        } else if (x > WalkThreshold && x <= RunThreshold && (lastX <= WalkThreshold || lastX > RunThreshold)) {
            start(1, false);
        } else if (x < -RunThreshold && !(lastX < -RunThreshold)) {
            start(-1, true);
        } else if (x < -WalkThreshold && x >= -RunThreshold && (lastX >= -WalkThreshold || lastX < -RunThreshold)) {
            start(-1, false);
        } else if (InDeadZone(x) && !InDeadZone(lastX)) {
            player.SetToggleRun(false);
            player.StopMoving();
            player.SetControllerLeft(false);
            player.SetControllerRight(false);
        }
        // Stored even when no zone changed, so the next event is compared with the latest
        // position.
        lastX = x;
    }

    if (!InDeadZone(x)) {
        if (player.ControllerUp()) player.SetControllerUp(false);
        if (player.ControllerDown()) player.SetControllerDown(false);
        // Forgetting y makes a return to the middle count as a new push: after (0.5, 0.9), a move
        // to (0.1, 0.9) jumps, because the last y is 0 and not 0.9.
        lastY = 0;
        return;
    }
    if (y == lastY) return;
    if (y > UpDownThreshold) {
        // Only crossing the threshold jumps; a stick held up, moving from 0.5 to 0.9, does not
        // jump again.
        if (!(lastY > UpDownThreshold)) {
            player.SetControllerDown(false);
            player.SetControllerUp(true);
            player.JumpAndHang();
            pulse();
        }
    } else if (lastY > UpDownThreshold) {
        player.SetControllerUp(false);
    } else if (y < -UpDownThreshold) {
        // Down has no move call of its own: it just sets the flag, once for each entry into the
        // zone.
        if (!(lastY < -UpDownThreshold)) {
            player.SetControllerUp(false);
            player.SetControllerDown(true);
            pulse();
        }
    } else if (lastY < -UpDownThreshold) {
        player.SetControllerDown(false);
    }
    lastY = y;
}

// The remembered position must go back to 0. If it stayed at 0.8, a new push to 0.9 would look
// like the same run zone and the athlete would not start.
void GameController::StopByStick(Player& player, float& lastX, float& lastY) {
    player.SetToggleRun(false);
    player.StopMoving();
    lastX = 0;
    lastY = 0;
    player.SetControllerLeft(false);
    player.SetControllerRight(false);
    player.SetControllerUp(false);
    player.SetControllerDown(false);
}

// Returns the athlete to its spawn point and then resets the level's objects, for whichever
// athlete is passed in.
void GameController::ResetAtSpawnPoint(Player& player) {
    player.ResetAtSpawnPointByPlayer();
    for (TQLGameObject* object : _gameObjects) object->ResetGameObject();
}

void GameController::OnLocationButtonPressed() { ResetAtSpawnPoint(*_player); }

// Moves athlete two alone; the shared level objects stay as they are, unlike with athlete one's
// button.
void GameController::OnLocationButtonPressedPlayerTwo() {
    if (_player2) _player2->ResetAtSpawnPointByPlayer();
}

void GameController::OnLocationButtonLongPressed() {
    _player->SetSpawnPointByPlayer();
    if (_haptics) _haptics->PlayNormal();
}

void GameController::OnLocationButtonLongPressedPlayerTwo() {
    if (_player2) _player2->SetSpawnPointByPlayer();
}

// Power-ups are armed in one-player play only; low gravity only in practice.
void GameController::OnSloMoPressed() {
    if (_gameMode != GameMode::OnePlayer) return;
    _player->SetSloMoEnabled(!_player->SloMoEnabled());
    // The tint comes from the athlete's state read back after the change, not from the value asked
    // for.
    TintPowerUpButton(_sloMoButton.Get(), _player->SloMoEnabled());
}

void GameController::OnLowGravityPressed() {
    // Outside practice the press is ignored, and the button's tint stays as it was.
    if (_gameMode != GameMode::OnePlayer || !_player->Practice()) return;
    _player->SetLowGravityEnabled(!_player->LowGravityEnabled());
    TintPowerUpButton(_lowGravityButton.Get(), _player->LowGravityEnabled());
}

// One list serves both adding and removing, so a handler added here is also removed on unbinding.
// The helper is generic because the events pass different arguments.
void GameController::BindOverlay(bool bind) {
    if (!_gamepad) return;
    auto wire = [bind, this](auto& event, auto method) {
        if (bind) {
            event.Add(this, method);
        } else {
            event.Remove(this, method);
        }
    };
    wire(_gamepad->OnActionBegan, &GameController::OnActionBeganPlayerOne);
    wire(_gamepad->OnActionEnded, &GameController::OnActionEndedPlayerOne);
    wire(_gamepad->OnThumbstickBegan, &GameController::OnThumbstickBeganPlayerOne);
    wire(_gamepad->OnThumbstickMoved, &GameController::OnOverlayThumbstickMoved);
    wire(_gamepad->OnThumbstickEnded, &GameController::OnThumbstickEndedPlayerOne);
    wire(_gamepad->OnThumbstickLongPress, &GameController::OnThumbtickLongPressPlayerOne);
    wire(_gamepad->OnThumbstickTap, &GameController::OnThumbtickTapPlayerOne);
    wire(_gamepad->OnPinchZoom, &GameController::OnPinchZoom);
}

// Adds the haptics flag that the event does not carry, so touch gives pulses on zone changes.
void GameController::OnOverlayThumbstickMoved(engine::Vector2 value) { OnThumbstickMovedPlayerOne(value, true); }

// The first pad drives athlete two, a second one athlete one.
void GameController::AssignConnectedGamepads() {
    std::vector<engine::InputDevice*> pads;
    for (engine::InputDevice* device : engine::InputSystem::Instance()->Devices())
        if (dynamic_cast<engine::Gamepad*>(device)) pads.push_back(device);
    // A lone pad takes slot two, so in a two-player game the keyboard keeps athlete one. In a
    // one-player game the routing still sends that pad to athlete one.
    if (!pads.empty()) _gamepadTwo = pads[0];
    if (pads.size() >= 2) _gamepadOne = pads[1];
    const size_t needed = _gameMode == GameMode::TwoPlayers ? 2 : 1;
    // Start-up only hides the on-screen gamepad; showing it again is left to
    // UpdateOverlayVisibility.
    if (pads.size() >= needed && _gamepad) _gamepad->SetVisible(false);
}

void GameController::OnDeviceChange(engine::InputDevice& device, engine::InputDeviceChange change) {
    // Keyboards, mice and other devices neither take a slot nor change the on-screen gamepad.
    if (!dynamic_cast<engine::Gamepad*>(&device)) return;
    if (change == engine::InputDeviceChange::Removed) {
        if (&device == _gamepadOne) {
            _gamepadOne = nullptr;
        } else if (&device == _gamepadTwo) {
            // When pad two leaves, pad one moves into its slot, or null if there was none. This
            // keeps the rule that a single pad sits in slot two.
            _gamepadTwo = std::exchange(_gamepadOne, nullptr);
        }
    } else if (change == engine::InputDeviceChange::Added) {
        // Slot two fills first, as at start-up; a pad added while both slots are taken gets none.
        if (!_gamepadTwo) {
            _gamepadTwo = &device;
        } else if (!_gamepadOne) {
            _gamepadOne = &device;
        }
    } else {
        return;
    }
    UpdateOverlayVisibility();
}

void GameController::UpdateOverlayVisibility() {
    if (!_gamepad) return;
    // Two-player games need both slots filled before the on-screen gamepad goes; otherwise one pad
    // is enough. Unplugging a pad can bring it back.
    const bool enough = _gameMode == GameMode::TwoPlayers ? (_gamepadOne && _gamepadTwo) : (_gamepadOne || _gamepadTwo);
    _gamepad->SetVisible(!enough);
}

}  // namespace game
