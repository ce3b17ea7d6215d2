/*
 * Fills the menu's labels and widgets from GameSettings and PlayerPrefs, and writes slider and
 * haptics changes back. Awake looks the widgets up and subscribes to two of them; OnDestroy takes
 * those subscriptions away again. PrepareControls and PrepareSettings copy the values in at the
 * moment they are called, so a change made elsewhere shows only after another call. A widget that
 * is null is passed over.
 */
#include "play/GameMenu.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/Text.h"
#include "platform/prefs/PlayerPrefs.h"
#include "services/GameSettings.h"
#include "services/SoundManager.h"
#include "ui/Checkbox.h"
#include "ui/NamedComponent.h"
#include "ui/UISlider.h"

#include <string>

namespace game {

ENGINE_REGISTER_COMPONENT(GameMenu);

namespace {
template <class T>
T* FindNamed(std::string_view name) { return NamedComponent<T>(name, "GameMenu"); }

// The string is taken by value and moved on into the label. A null label is skipped, so one
// missing object does not keep the other names from being filled in.
void SetLabel(const engine::Ref<engine::Text>& label, std::string text) {
    if (label) label->SetText(std::move(text));
}
}  // namespace

void GameMenu::Awake() {
    _gameMenuCanvasGroup = GetComponent<engine::CanvasGroup>();
    _actionControlText = FindNamed<engine::Text>("ActionValue");
    _moveControlText = FindNamed<engine::Text>("MoveValue");
    _backflip1ControlText = FindNamed<engine::Text>("Backflip1Value");
    _backflip2ControlText = FindNamed<engine::Text>("Backflip2Value");
    _sprintControlText = FindNamed<engine::Text>("SprintValue");
    _backpackControlText = FindNamed<engine::Text>("BackpackValue");
    _resetControlText = FindNamed<engine::Text>("ResetValue");
    _lunarGravityControlText = FindNamed<engine::Text>("LunarGravityValue");
    _slomoControlText = FindNamed<engine::Text>("SlomoValue");
    _cameraControlText = FindNamed<engine::Text>("CameraValue");
    _soundSlider = FindNamed<UISlider>("SoundSlider");
    if (_soundSlider) _soundSlider->OnSlideEnded.Add(this, &GameMenu::OnSettingsSoundChanged);
    _hapticsCheckbox = FindNamed<Checkbox>("HapticsButton");
    if (_hapticsCheckbox) _hapticsCheckbox->OnCheckboxChanged.Add(this, &GameMenu::OnSettingsHapticsChanged);
    // No listener is added to this one: the class only sets its state and visibility, and
    // CollisionsCheckbox() hands it out.
    _collisionsCheckbox = FindNamed<Checkbox>("CollisionsButton");
    SetCollisionsCheckboxVisible(false);
}

void GameMenu::OnDestroy() {
    // The widgets hold this menu as a plain receiver: none may outlive it still attached.
    if (_soundSlider) _soundSlider->OnSlideEnded.Remove(this, &GameMenu::OnSettingsSoundChanged);
    if (_hapticsCheckbox) _hapticsCheckbox->OnCheckboxChanged.Remove(this, &GameMenu::OnSettingsHapticsChanged);
}

void GameMenu::PrepareControls() {
    const GameSettings& settings = *GameSettings::Instance();
    SetLabel(_actionControlText, settings.GetActionButtonName());
    SetLabel(_moveControlText, settings.GetMoveButtonName());
    SetLabel(_backflip1ControlText, settings.GetBackflip1ButtonName());
    SetLabel(_backflip2ControlText, settings.GetBackflip2ButtonName());
    SetLabel(_sprintControlText, settings.GetSprintButtonName());
    SetLabel(_backpackControlText, settings.GetBackpackButtonName());
    SetLabel(_resetControlText, settings.GetResetButtonName());
    SetLabel(_lunarGravityControlText, settings.GetLunarGravityButtonName());
    SetLabel(_slomoControlText, settings.GetSlomoButtonName());
    SetLabel(_cameraControlText, settings.GetCameraButtonName());
}

// Needs Awake to have run, since before that the widgets are null and nothing is filled. A volume
// that was never stored reads as 1. With isTwoPlayers false the collisions checkbox keeps the
// state it had.
void GameMenu::PrepareSettings(bool isTwoPlayers) {
    GameSettings& settings = *GameSettings::Instance();
    // Only the slider's moved event follows: nothing is stored here.
    if (_soundSlider) _soundSlider->SetValue(engine::PlayerPrefs::GetFloat(SoundManager::SoundVolumeKey, 1));
    if (_hapticsCheckbox) _hapticsCheckbox->SetIsOn(settings.HapticsEnabled());
    if (isTwoPlayers && _collisionsCheckbox) _collisionsCheckbox->SetIsOn(settings.CollisionsEnabled());
}

void GameMenu::SetCollisionsCheckboxVisible(bool visible) {
    if (!_collisionsCheckbox) return;
    // The parent is switched, so anything else under it shows and hides too. A checkbox without a
    // parent stays as it is.
    if (engine::Transform* parent = _collisionsCheckbox->transform().Parent()) parent->gameObject().SetActive(visible);
}

void GameMenu::OnSettingsSoundChanged(float value) {
    // Uses the same key that PrepareSettings reads, so the slider comes back to this value the
    // next time it is prepared.
    engine::PlayerPrefs::SetFloat(SoundManager::SoundVolumeKey, value);
    SoundManager::Instance()->SetVolume(value);
}

void GameMenu::OnSettingsHapticsChanged(bool value) {
    GameSettings::Instance()->SetHapticsEnabled(value);
}

}  // namespace game
