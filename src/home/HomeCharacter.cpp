// Home: the character panel, the look it edits, the camera and menu glides, and the
// orientation handling.
#include "home/Home.h"

#include "home/Panels.h"
#include "platform/app/Screen.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/render/Renderer.h"
#include "services/PlayerTexture.h"
#include "ui/UICarousel.h"
#include "ui/UISlider.h"

#include <algorithm>

namespace game {

namespace {

constexpr float GlideDuration = 1.0f;
constexpr float MenuSlide = 0.4f;  // of the screen width, to the left, beside the athlete in landscape
constexpr float MenuMargin = 12;   // canvas units between the slid menu and the safe area's edge
constexpr float MenuImageAlpha = 0.75f;
// The squared distance under which the camera counts as at its target (the largest float below 1e-10).
constexpr float ArrivedSquared = 9.9999994e-11f;

bool IsLandscape() {
    const engine::ScreenOrientation o = engine::Screen::Orientation();
    return o == engine::ScreenOrientation::LandscapeLeft || o == engine::ScreenOrientation::LandscapeRight;
}

engine::Vector3 View(engine::Vector3 landscape, engine::Vector3 other) { return IsLandscape() ? landscape : other; }

engine::Vector3 ScreenCentre() { return {static_cast<float>(engine::Screen::Width() / 2), static_cast<float>(engine::Screen::Height() / 2), 0}; }

float SquaredDistance(engine::Vector3 a, engine::Vector3 b) {
    const engine::Vector3 d = a - b;
    return d.x * d.x + d.y * d.y + d.z * d.z;
}

// A stored index outside the carousel's items (an older or damaged preference) shows as its
// first item, which paints like any index the tables do not name.
void ShowIndex(UICarousel* carousel, int index) {
    if (!carousel) return;
    carousel->SetCurrentIndex(index >= 0 && index < carousel->ItemCount() ? index : 0);
}

}  // namespace

std::span<const MessageBinding<Home>> Home::CharacterMessages() {
    static constexpr MessageBinding<Home> Messages[] = {
        {"OnCharacterClicked", &Home::OnCharacterClicked},
        {"OnCharacterMenuBackClicked", &Home::OnCharacterMenuBackClicked},
    };
    return Messages;
}

void Home::OnCharacterClicked() {
    ShowCharacterPanel();
    HideSettingsPanel();
    HideAboutPanel();
    MoveCameraToPlayer();
    OnNavigating(true);
}

void Home::OnCharacterMenuBackClicked() {
    HideCharacterPanel();  // also glides the menu back to the centre
    ShowSettingsPanel();
    OnNavigating(true);
    MoveCameraToDefault();
}

void Home::ShowCharacterPanel() {
    const PlayerTexture& look = *PlayerTexture::Instance();
    if (_skinSlider) _skinSlider->SetValue(look.SkinValue());  // the moved events colour the knobs
    if (_themeSlider) _themeSlider->SetValue(look.ThemeValue());
    ShowIndex(_faceCarousel.Get(), look.FaceIndex());
    ShowIndex(_armsCarousel.Get(), look.ArmsIndex());
    ShowIndex(_torsoCarousel.Get(), look.TorsoIndex());
    ShowIndex(_shoesCarousel.Get(), look.ShoesIndex());
    ShowPanel(_characterPanel.Get());
    HidePanel(_socialPanel.Get());
    MoveHomeMenuTo(CharacterMenuPosition(!IsLandscape()));
    SetHomeMenuImageAlpha(MenuImageAlpha);
}

// In landscape the menu slides left to leave the athlete the right of the screen, by 0.4 of
// the screen at most and never past the safe area's left edge; in portrait it rises to the
// top of the safe area, leaving the athlete the screen below it.
engine::Vector3 Home::CharacterMenuPosition(bool portrait) const {
    engine::Vector3 position = ScreenCentre();
    if (!_homeMenu || !_canvas) return position;
    const float scale = _canvas->ScaleFactor();
    const engine::Rect menu = engine::RectTransform::Require(_homeMenu->gameObject()).Rect();
    const engine::Rect safe = engine::Screen::SafeArea();
    if (portrait) {
        position.y = safe.y + safe.height - (MenuMargin + menu.height / 2) * scale;
    } else {
        const float room = position.x - safe.x - (MenuMargin + menu.width / 2) * scale;
        position.x -= std::clamp(MenuSlide * static_cast<float>(engine::Screen::Width()), 0.0f, std::max(room, 0.0f));
    }
    return position;
}

void Home::HideCharacterPanel() {
    HidePanel(_characterPanel.Get());
    ShowPanel(_socialPanel.Get());
    SetHomeMenuImageAlpha(MenuImageAlpha);
    // However the panel is left (its back button, another tab, the home menu's back), the
    // menu returns to the centre: gliding while it shows, at once while it is hidden.
    if (!_homeMenuOffCentre) return;
    if (IsPanelOpen(_homeMenu.Get())) {
        MoveHomeMenuTo(ScreenCentre());
    } else {
        StopRoutine(_homeMenuMoveCoroutine);
        PlaceHomeMenu(ScreenCentre());
    }
}

// The model shows the look's texture, which every change repaints in place.
void Home::RefreshModel() {
    auto* renderer = _playerModel ? _playerModel->GetComponent<engine::Renderer>() : nullptr;
    if (renderer) renderer->material().SetMainTexture(PlayerTexture::Instance()->Texture());
}

void Home::OnCharacterSkinKnobClolorUpdate(float value) {
    if (_skinSlider) _skinSlider->changeKnobColor(PlayerTexture::GetInterfaceColorForPlayerSkinValue(value));
}

void Home::OnCharacterSkinChanged(float value) {
    ChangeLookColour(value, &PlayerTexture::SkinValue, &PlayerTexture::SetSkinValue, &Home::OnCharacterSkinKnobClolorUpdate);
}

void Home::OnCharacterThemeKnobClolorUpdate(float value) {
    if (_themeSlider) _themeSlider->changeKnobColor(PlayerTexture::GetPlayerThemeColorForValue(value));
}

void Home::OnCharacterThemeChanged(float value) {
    ChangeLookColour(value, &PlayerTexture::ThemeValue, &PlayerTexture::SetThemeValue, &Home::OnCharacterThemeKnobClolorUpdate);
}

void Home::OnFaceCarouselChanged(int value) { ChangeLookPart(&PlayerTexture::SetFaceIndex, value, &Home::MoveCameraToPlayerHead); }
void Home::OnArmsCarouselChanged(int value) { ChangeLookPart(&PlayerTexture::SetArmsIndex, value, &Home::MoveCameraToPlayerTorso); }
void Home::OnTorsoCarouselChanged(int value) { ChangeLookPart(&PlayerTexture::SetTorsoIndex, value, &Home::MoveCameraToPlayerTorso); }
void Home::OnShoesCarouselChanged(int value) { ChangeLookPart(&PlayerTexture::SetShoesIndex, value, &Home::MoveCameraToPlayerShoes); }

// A colour slider let go: a new value is stored and shown, its knob coloured, and the camera
// looks at the whole athlete; the stored value again changes nothing.
void Home::ChangeLookColour(float value, float (PlayerTexture::*stored)() const, void (PlayerTexture::*store)(float),
                            void (Home::*colourKnob)(float)) {
    PlayerTexture& look = *PlayerTexture::Instance();
    if (value == (look.*stored)()) return;
    (look.*store)(value);
    RefreshModel();
    (this->*colourKnob)(value);
    MoveCameraToPlayer();
}

void Home::ChangeLookPart(void (PlayerTexture::*store)(int), int index, void (Home::*view)()) {
    (PlayerTexture::Instance()->*store)(index);
    RefreshModel();
    (this->*view)();
}

void Home::MoveCameraToDefault() { MoveCameraTo(View({0, 6, -30}, {0, 10, -72}), GlideDuration); }
void Home::MoveCameraToPlayer() { MoveCameraTo(AthleteView({6.25f, 1, -5}, {7.4f, 2.4f, -10}), GlideDuration); }
void Home::MoveCameraToPlayerHead() { MoveCameraTo(AthleteView({6.45f, 1.5f, -4}, {7.4f, 2.4f, -6}), GlideDuration); }
void Home::MoveCameraToPlayerTorso() { MoveCameraTo(AthleteView({6.45f, 1.2f, -4}, {7.4f, 2.1f, -6}), GlideDuration); }
void Home::MoveCameraToPlayerShoes() { MoveCameraTo(AthleteView({6.45f, 0.5f, -4}, {7.4f, 1.3f, -6}), GlideDuration); }

// The landscape views put the athlete right of the slid menu on a 16:9 screen. On a screen of
// another shape the camera's sideways offset from the athlete follows the screen's width, so
// the athlete keeps that place instead of leaving a narrower screen at its right edge.
engine::Vector3 Home::AthleteView(engine::Vector3 landscape, engine::Vector3 other) const {
    if (!IsLandscape() || !_playerModel || engine::Screen::Height() <= 0) return View(landscape, other);
    constexpr float ViewAspect = 16.0f / 9.0f;
    const float aspect = static_cast<float>(engine::Screen::Width()) / static_cast<float>(engine::Screen::Height());
    const float athleteX = _playerModel->transform().Position().x;
    landscape.x = athleteX - (athleteX - landscape.x) * aspect / ViewAspect;
    return landscape;
}

void Home::MoveCameraTo(engine::Vector3 targetPosition, float duration) {
    if (!_cameraTransform || SquaredDistance(_cameraTransform->transform().Position(), targetPosition) < ArrivedSquared) return;
    StopRoutine(_cameraMoveCoroutine);
    _cameraMoveCoroutine = StartRoutine(MoveToPosition(targetPosition, duration));
}

engine::Routine Home::MoveToPosition(engine::Vector3 targetPosition, float duration) {
    co_await Glide(_cameraTransform, _cameraTransform->transform().Position(), targetPosition, duration);
    _cameraMoveCoroutine = {};
}

engine::Routine Home::MoveHomeMenuToPosition(engine::Vector3 startPos, engine::Vector3 targetPos, float duration) {
    co_await Glide(_homeMenu ? &_homeMenu->gameObject() : nullptr, startPos, targetPos, duration);
    _homeMenuMoveCoroutine = {};
    _homeMenuOffCentre = targetPos != ScreenCentre();
}

// Moves `target` from `from` to `to` over `duration` seconds of game time, one step a frame; the
// first step leaves it at `from`, the last puts it exactly at `to`.
engine::Routine Home::Glide(engine::Ref<engine::GameObject> target, engine::Vector3 from, engine::Vector3 to, float duration) {
    for (float elapsed = 0; elapsed < duration; elapsed += engine::Time::DeltaTime()) {
        if (!target) co_return;
        target->transform().SetPosition(engine::Vector3::Lerp(from, to, elapsed / duration));
        co_await engine::NextFrame{};
    }
    if (target) target->transform().SetPosition(to);
}

void Home::MoveHomeMenuTo(engine::Vector3 targetPos) {
    if (!_homeMenu) return;
    StopRoutine(_homeMenuMoveCoroutine);
    _homeMenuOffCentre = true;  // until the glide ends at the centre
    _homeMenuMoveCoroutine = StartRoutine(MoveHomeMenuToPosition(_homeMenu->transform().Position(), targetPos, GlideDuration));
}

void Home::PlaceHomeMenu(engine::Vector3 position) {
    if (!_homeMenu) return;
    _homeMenuOffCentre = position != ScreenCentre();
    _homeMenu->transform().SetPosition(position);
}

void Home::SetHomeMenuImageAlpha(float alpha) {
    engine::Image* image = _homeMenu ? _homeMenu->GetComponent<engine::Image>() : nullptr;
    if (!image) return;
    engine::Color color = image->Color();
    color.a = alpha;
    image->SetColor(color);
}

void Home::HandleOrientationChange(engine::ScreenOrientation newOrientation) {
    if (!IsPanelOpen(_characterPanel.Get())) return MoveCameraToDefault();
    const bool portrait = newOrientation == engine::ScreenOrientation::Portrait ||
                          newOrientation == engine::ScreenOrientation::PortraitUpsideDown;
    const engine::Vector3 place = CharacterMenuPosition(portrait);
    _homeMenuPosition = _homeMenu ? _homeMenu->transform().Position() : engine::Vector3{};
    _homeMenuPosition.x = place.x;
    _homeMenuPosition.y = place.y;
    SetHomeMenuImageAlpha(MenuImageAlpha);
    StopRoutine(_homeMenuMoveCoroutine);  // a glide still running would pull the menu off its new place
    PlaceHomeMenu(_homeMenuPosition);
    MoveCameraToPlayer();
}

}  // namespace game
