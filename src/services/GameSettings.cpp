/*
 * Loads the stored settings when the single instance wakes, writes each change back to PlayerPrefs
 * at once, and turns the device in use into the text for a control. The button name getters share
 * one path: IsKeyboardInUse picks between the key names of the input map and a string table entry
 * for a gamepad or on-screen control. The haptics switch is held here and in Haptics, and
 * SetHapticsEnabled updates both.
 */
#include "services/GameSettings.h"

#include "platform/app/Screen.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/input/Gamepad.h"
#include "platform/input/InputSystem.h"
#include "platform/input/Keyboard.h"
#include "platform/input/Touchscreen.h"
#include "platform/prefs/PlayerPrefs.h"
#include "services/Haptics.h"
#include "services/Strings.h"

#include <algorithm>

namespace game {

using engine::PlayerPrefs;
using Action = InputActions::PlayerAction;

ServiceInstance<GameSettings> GameSettings::_instance;
// Keeps its default value until an Awake that wins the slot sets it, so LightColor gives the
// interface colour only after the instance exists.
engine::Color GameSettings::_lightColor;

namespace {
// ASCII only: string keys must not depend on the locale.
std::string Lower(std::string text) {
    // Bytes outside A to Z pass unchanged, so multi-byte characters stay intact.
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

std::string Text(const std::string& key) { return StringsEntry(key); }

// The entry of a face button of the current gamepad, or `fallback` without one.
std::string FaceButtonText(engine::FaceButton button, const char* fallback) {
    const engine::Gamepad* pad = engine::Gamepad::Current();
    // The pad's display name is lowered to form the string key: a name of "Cross" would look up
    // "cross".
    return Text(pad ? Lower(pad->FaceButtonDisplayName(button)) : fallback);
}
std::string PadOrTouchText(const char* withPad, const char* without) {
    return Text(engine::Gamepad::Current() ? withPad : without);
}
}  // namespace

GameSettings* GameSettings::Instance() {
    if (GameSettings* instance = _instance.Get()) return instance;
    auto* object = engine::GameObject::Create("GameSettings");
    object->AddComponent<GameSettings>();  // its creation registers it
    // Reads the slot again, so the caller gets the instance that holds it.
    return _instance.Get();
}

void GameSettings::Awake() {
    // Only the instance that wins the slot goes on to create _keyNames, which the button name
    // getters need while the keyboard is in use.
    if (!_instance.Claim(this)) return;
    engine::GameObject::DontDestroyOnLoad(&gameObject());
    _keyNames = std::make_unique<KeyNames>();
    _lightColor = engine::Color(0.909f, 0.894f, 0.855f, 1);
    _playerExperience = PlayerPrefs::GetInt(PlayerExperienceKey, 0);
    _playerLevel = PlayerPrefs::GetInt(PlayerLevelKey, 1);
    // A missing entry counts as on; a stored value other than 1 counts as off.
    _hapticsEnabled = PlayerPrefs::GetInt(HapticsKey, 1) == 1;
    // If this call creates Haptics, its Awake asks GameSettings::Instance for the flag. The slot
    // must therefore be claimed and _hapticsEnabled read before this line.
    Haptics::Instance()->SetHapticsEnabled(_hapticsEnabled);
    _collisionsEnabled = PlayerPrefs::GetInt(CollisionsKey, 1) == 1;
}

void GameSettings::OnEnable() {
    _instance.Adopt(this);
}

bool GameSettings::IsKeyboardInUse() {
    const engine::Keyboard* keyboard = engine::Keyboard::Current();
    if (!keyboard) return false;
    const engine::Gamepad* gamepad = engine::Gamepad::Current();
    const engine::Touchscreen* touchscreen = engine::Touchscreen::Current();
    // A device that is absent passes its half of the test. With a gamepad connected and used last,
    // the first half fails and the labels switch to gamepad names.
    return (!gamepad || engine::InputSystem::UsedAfter(*keyboard, *gamepad)) &&
           (!touchscreen || engine::InputSystem::UsedAfter(*keyboard, *touchscreen));
}

bool GameSettings::IsNavigatingLikeAGamepad() {
    const engine::InputSystem* input = engine::InputSystem::Instance();
    return engine::Gamepad::Current() || (input && input->KeysNavigate());
}

void GameSettings::SetPlayerLevel(int level) {
    // With PlayerLevelMax at 2, a level of 0 becomes 1 and a level of 5 becomes 2.
    _playerLevel = std::clamp(level, 1, PlayerLevelMax);
    PlayerPrefs::SetInt(PlayerLevelKey, _playerLevel);
}

void GameSettings::SetHapticsEnabled(bool enabled) {
    _hapticsEnabled = enabled;
    Haptics::Instance()->SetHapticsEnabled(enabled);
    PlayerPrefs::SetInt(HapticsKey, enabled ? 1 : 0);
}

void GameSettings::SetCollisionsEnabled(bool enabled) {
    _collisionsEnabled = enabled;
    PlayerPrefs::SetInt(CollisionsKey, enabled ? 1 : 0);
}

bool GameSettings::AddExperience(int experience) {
    // Experience is collected at level 1 only; from level 2 on, nothing is added or stored.
    if (_playerLevel > 1) return false;
    _playerExperience += experience;
    bool levelUp = false;
    // At level 1 the threshold is 1 * 1 * 25000. With 24000 held, a gain of 1500 makes 25500,
    // which raises the level, and the reset below drops the surplus of 500.
    if (_playerExperience >= _playerLevel * _playerLevel * PlayerExperienceMax) {
        SetPlayerLevel(_playerLevel + 1);
        _playerExperience = 0;
        levelUp = true;
    }
    PlayerPrefs::SetInt(PlayerExperienceKey, _playerExperience);
    return levelUp;
}

float GameSettings::GetPxperiencePercent() const {
    if (_playerLevel > 7) return 100;
    const int squared = PlayerExperienceMax * _playerLevel * _playerLevel;
    // At level 1 the requirement is 25000, so 5000 experience gives 20 percent. Above level 1 the
    // squared value is halved.
    const int requirement = _playerLevel <= 1 ? squared : squared / 2;
    if (requirement == 0) return 100;
    // Both operands are cast before the division, since integer division would give 0 for anything
    // short of the requirement.
    return std::clamp(static_cast<float>(_playerExperience) / static_cast<float>(requirement) * 100.0f, 0.0f, 100.0f);
}

bool GameSettings::IsPortrait() {
    return engine::IsPortrait(engine::Screen::Orientation());
}

std::string GameSettings::GetActionButtonName() const {
    return IsKeyboardInUse() ? _keyNames->Of(Action::Action) : FaceButtonText(engine::FaceButton::South, "action_button");
}
std::string GameSettings::GetMoveButtonName() const {
    return IsKeyboardInUse() ? _keyNames->OfDirections(Action::MoveKeyboard) : Text("left_thumbstick");
}
std::string GameSettings::GetBackflip1ButtonName() const {
    return IsKeyboardInUse() ? _keyNames->Of(Action::Backflip1) : Text("left_bumper");
}
std::string GameSettings::GetBackflip2ButtonName() const {
    return IsKeyboardInUse() ? _keyNames->Of(Action::Backflip2) : Text("right_bumper");
}
std::string GameSettings::GetSprintButtonName() const {
    return IsKeyboardInUse() ? _keyNames->Of(Action::Run) : FaceButtonText(engine::FaceButton::West, "left_thumbstick");
}
std::string GameSettings::GetBackpackButtonName() const {
    return IsKeyboardInUse() ? _keyNames->Of(Action::Location) : Text("d-pad_down");
}
std::string GameSettings::GetResetButtonName() const {
    return IsKeyboardInUse() ? _keyNames->Of(Action::Reset) : Text("d-pad_up");
}
std::string GameSettings::GetLunarGravityButtonName() const {
    return IsKeyboardInUse() ? _keyNames->Of(Action::LowGravity) : Text("left_trigger");
}
std::string GameSettings::GetSlomoButtonName() const {
    return IsKeyboardInUse() ? _keyNames->Of(Action::SloMo) : Text("right_trigger");
}
std::string GameSettings::GetCameraButtonName() const {
    return IsKeyboardInUse() ? _keyNames->Of(Action::ToggleCamera) : FaceButtonText(engine::FaceButton::North, "eye_button");
}
std::string GameSettings::GetClimbButtonName() const {
    // The second argument is the name of one part of the WSAD composite in the input map, where
    // "up" is bound to W.
    return IsKeyboardInUse() ? _keyNames->Of(Action::MoveKeyboard, "up") : Text("left_thumbstick_up");
}
std::string GameSettings::GetDownButtonName() const {
    return IsKeyboardInUse() ? _keyNames->Of(Action::MoveKeyboard, "down") : Text("left_thumbstick_down");
}
std::string GameSettings::GetRightButtonName() const {
    return IsKeyboardInUse() ? _keyNames->Of(Action::MoveKeyboard, "right") : Text("left_thumbstick_right");
}
std::string GameSettings::GetSetSpawnButtonName() const {
    // Shares its key with GetBackpackButtonName, but without the keyboard it also tells a gamepad
    // from the on-screen pin button.
    return IsKeyboardInUse() ? _keyNames->Of(Action::Location) : PadOrTouchText("d-pad_down", "and_hold_pin_button");
}
std::string GameSettings::GetRespawnButtonName() const {
    return IsKeyboardInUse() ? _keyNames->Of(Action::Reset) : PadOrTouchText("d-pad_up", "pin_button");
}

ENGINE_REGISTER_COMPONENT(GameSettings);

}  // namespace game
