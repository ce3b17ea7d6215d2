// The HUD side of the level controller: the trick popup, score, bars, power-up tints and
// the controls layout of each way of playing.
#include "play/GameController.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/gui/Button.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "platform/l10n/Format.h"
#include "play/FreestyleTimer.h"
#include "play/GameMenu.h"
#include "player/Player.h"
#include "services/GameSettings.h"
#include "ui/ButtonLongPress.h"
#include "ui/PanelVisibility.h"

#include <algorithm>

namespace game {

namespace {
constexpr float BounceSeconds = 0.25f;
constexpr float BounceScale = 1.25f;
constexpr float PopupHoldSeconds = 2;
constexpr float PopupFadeSeconds = 0.5f;
const engine::Color PowerUpOnColor{0, 1, 1, 1};

// Sets the foreground bar's width to `fraction` of its background less `inset` pixels.
void FillBar(engine::Image* background, engine::Image* foreground, float fraction, float inset = 1) {
    if (!background || !foreground) return;
    auto* back = background->gameObject().GetComponent<engine::RectTransform>();
    auto* front = foreground->gameObject().GetComponent<engine::RectTransform>();
    if (!back || !front) return;
    front->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, (back->Rect().width - inset) * fraction);
}

// Writes `value` into the label through its reused buffer.
void ShowNumber(engine::Text* label, std::string& buffer, int value, std::string_view format) {
    if (!label) return;
    buffer.clear();
    engine::FormatArg(value).AppendTo(buffer, format);
    label->SetText(buffer);
}

void SetLabelShown(engine::Text* label, bool shown) {
    if (!label) return;
    engine::Color color = label->Color();
    color.a = shown ? 1.0f : 0.0f;
    label->SetColor(color);
    label->gameObject().SetActive(shown);
}

void SetObjectActive(engine::Component* component, bool active) {
    if (component) component->gameObject().SetActive(active);
}
}  // namespace

void GameController::OnTotalScoreChanged(int score) { ShowNumber(_scoreText.Get(), _scoreStringBuilder, score, "000000"); }

void GameController::OnStaminaChanged(float stamina) {
    FillBar(_staminaBarBackground.Get(), _staminaBarForeground.Get(), stamina);
}

void GameController::UpdateLifeBar(int lives) {
    FillBar(_lifeBarBackground.Get(), _lifeBarForeground.Get(),
            static_cast<float>(std::clamp(lives, 0, Player::FullLives)) / Player::FullLives);
}

// 0 hides the popup, -1 (a reset or respawn) lets a visible one fade, any other score shows it;
// a paid score (hide) bounces and then fades after a hold.
void GameController::OnTrickScoreChanged(int score, int multiplier, bool hide) {
    if (score == -1) ForgetLookAheadMove();
    if (!_trickScoreCanvasGroup) return;
    if (score == 0) {
        StopRoutine(_trickScoreFadeOutCoroutine);
        _trickScoreFadeOutCoroutine = {};
        _trickScoreCanvasGroup->SetAlpha(0);
        HideTrickMultiplier(true);
        return;
    }
    if (score == -1) {
        StopRoutine(_trickScoreFadeOutCoroutine);
        _trickScoreFadeOutCoroutine = {};
        if (_trickScoreCanvasGroup->Alpha() > 0) _trickScoreFadeOutCoroutine = StartRoutine(TrickScoreFadeOut());
        return;
    }
    _trickScoreCanvasGroup->SetAlpha(1);
    ShowNumber(_trickScoreText.Get(), _trickScoreStringBuilder, score, "");
    HideTrickMultiplier(multiplier <= 1);
    if (multiplier > 1) ShowNumber(_trickScoreMultiplierText.Get(), _trickScoreMultiplierStringBuilder, multiplier, "");
    if (!hide) return;
    StartRoutine(TrickScoreBounce());
    StopRoutine(_trickScoreFadeOutCoroutine);
    _trickScoreFadeOutCoroutine = StartRoutine(TrickScoreFadeOut());
}

void GameController::HideTrickMultiplier(bool hidden) {
    SetLabelShown(_trickScoreXText.Get(), !hidden);
    SetLabelShown(_trickScoreMultiplierText.Get(), !hidden);
}

// Grows the popup from 1 toward 1.25 over a quarter second, then snaps back.
engine::Routine GameController::TrickScoreBounce() {
    engine::Transform& popup = _trickScoreCanvasGroup->transform();
    for (float elapsed = 0; elapsed < BounceSeconds; elapsed += engine::Time::DeltaTime()) {
        const float scale = 1 + (BounceScale - 1) * elapsed / BounceSeconds;
        popup.SetLocalScale({scale, scale, 1});
        co_await engine::NextFrame{};
    }
    popup.SetLocalScale({1, 1, 1});
}

// Holds the popup for two seconds, then fades it out linearly over half a second.
engine::Routine GameController::TrickScoreFadeOut() {
    co_await engine::WaitSeconds{PopupHoldSeconds};
    for (float elapsed = 0; _trickScoreCanvasGroup->Alpha() > 0; elapsed += engine::Time::DeltaTime()) {
        _trickScoreCanvasGroup->SetAlpha(1 - std::clamp(elapsed / PopupFadeSeconds, 0.0f, 1.0f));
        co_await engine::NextFrame{};
    }
    _trickScoreCanvasGroup->SetAlpha(0);
    _trickScoreFadeOutCoroutine = {};
}

void GameController::TintPowerUpButton(engine::Button* button, bool enabled) {
    auto* image = button ? button->GetComponent<engine::Image>() : nullptr;
    if (image) image->SetColor(enabled ? PowerUpOnColor : GameSettings::LightColor());
}

// Either athlete's report tints the one button.
void GameController::OnLowGravityPowerUpChanged(Player*, bool enabled) { TintPowerUpButton(_lowGravityButton.Get(), enabled); }
void GameController::OnSloMoPowerUpChanged(Player*, bool enabled) { TintPowerUpButton(_sloMoButton.Get(), enabled); }

// A button's group is its parent object.
void GameController::SetGroupActive(engine::Button* button, bool active) {
    if (!button) return;
    if (engine::Transform* group = button->transform().Parent()) group->gameObject().SetActive(active);
}

// What each way of playing shows: which button groups, the score and bars, the freestyle
// timer and the tutorial panel.
void GameController::ApplyControlsLayout(const ControlsLayout& layout) {
    SetGroupActive(_lowGravityButton.Get(), layout.lowGravity);
    SetGroupActive(_sloMoButton.Get(), layout.sloMo);
    SetGroupActive(_eyeButton.Get(), layout.camera);
    if (_locationButton) SetGroupActive(_locationButton->GetComponent<engine::Button>(), layout.location);
    SetScoreLifeStaminaActive(layout.hud);
    if (_freestyleTimer) {
        if (layout.timer) {
            _freestyleTimer->ShowTimer();
        } else {
            _freestyleTimer->HideTimer();
        }
    }
    SetObjectActive(_tutorialPanel.Get(), layout.tutorialPanel);
}

void GameController::PrepareControlsForOnePlayerPlay() {
    ApplyControlsLayout({.sloMo = true, .camera = true, .location = true, .hud = true});
}

void GameController::PrepareControlsForOnePlayerFreestyle() {
    ApplyControlsLayout({.sloMo = true, .hud = true, .timer = true});
}

void GameController::PrepareControlsForOnePlayerPractice() {
    ApplyControlsLayout({.lowGravity = true, .sloMo = true, .camera = true, .location = true, .hud = true});
}

// The tutorial teaches the camera and location buttons, so they show whatever the layout
// before hid (their groups with the group's parent and the button's own object).
void GameController::PrepareControlsForOnePlayerTutorial() {
    if (engine::Transform* group = _eyeButton ? _eyeButton->transform().Parent() : nullptr)
        if (engine::Transform* above = group->Parent()) above->gameObject().SetActive(true);
    if (_locationButton) _locationButton->gameObject().SetActive(true);
    ApplyControlsLayout({.camera = true, .location = true, .hud = true, .tutorialPanel = true});
}

void GameController::PrepareControlsForTwoPlayersPractice() {
    if (_gameMenu) _gameMenu->SetCollisionsCheckboxVisible(true);
    if (engine::GameObject* buttons = engine::GameObject::Find("RightControlButtons2"))
        if (auto* group = buttons->GetComponent<engine::CanvasGroup>()) SetPanelShown(*group, true);
    ApplyControlsLayout({.location = true});
}

void GameController::SetScoreLifeStaminaActive(bool active) {
    SetObjectActive(_scoreText.Get(), active);
    SetObjectActive(_lifeBarBackground.Get(), active);
    SetObjectActive(_lifeBarForeground.Get(), active);
    SetObjectActive(_staminaBarBackground.Get(), active);
    SetObjectActive(_staminaBarForeground.Get(), active);
}

void GameController::ShowGameControls() {
    if (_gameControls) SetPanelShown(*_gameControls, true);
}

void GameController::HideGameControls() {
    if (_gameControls) SetPanelShown(*_gameControls, false);
}

}  // namespace game
