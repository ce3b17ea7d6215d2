/*
 * Turns raw finger events into action, thumbstick, tap, long-press and pinch events, and moves the
 * stick's graphics to match. HandleFingerDown assigns a finger to a role, and the move and up
 * handlers then recognise it by its address until it lifts. Awake captures the sizes and offsets
 * the other methods build on, so it has to run first. OnEnable and OnDisable pair the input
 * subscriptions, and disabling also releases what is held. ApplySafeArea refits the rectangle and
 * refreshes the rest position that the stick returns to.
 */
#include "play/GamepadOverlay.h"

#include "platform/app/Screen.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/RectTransform.h"
#include "platform/input/Finger.h"
#include "platform/input/InputSystem.h"
#include "platform/input/Touchscreen.h"
#include "play/LongpressTimer.h"
#include "ui/SafeAreaInsets.h"

#include <algorithm>
#include <cmath>

namespace game {

using engine::Vector2;
using engine::Vector3;

namespace {

Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }

Vector2 WorldPosition(const engine::RectTransform& rect) {
    const Vector3 p = rect.transform().Position();
    return {p.x, p.y};
}

}  // namespace

ServiceInstance<GamepadOverlay> GamepadOverlay::_instance;

// All three are required because the handlers use them without a null check.
void GamepadOverlay::Describe(engine::Fields& f) {
    f.Required("thumbstickInnerRectTransform", thumbstickInnerRectTransform);
    f.Required("actionRectTransform", actionRectTransform);
    f.Required("thumbstickRectTransform", thumbstickRectTransform);
}
ENGINE_REGISTER_COMPONENT(GamepadOverlay);

void GamepadOverlay::Awake() {
    // A duplicate stops here with its members unset. OnEnable and ApplySafeArea test for that, so
    // it never subscribes or lays anything out.
    if (!_instance.Claim(this)) return;
    engine::GameObject::DontDestroyOnLoad(&gameObject());

    const engine::Rect base = thumbstickRectTransform->Rect();
    _thumbstickHalfSize = Vector2(base.width, base.height) * 0.5f;
    thumbstickRectTransformStartPosition = WorldPosition(*thumbstickRectTransform);
    // A screen of 100 dpi gives 1 and one of 320 dpi gives 3.2; the ratio scales the drift of the
    // base in HandleFingerMove.
    _dpiRatio = engine::Screen::Dpi() / 100.0f;
    _longPressTimer = gameObject().AddComponent<LongpressTimer>();
    _rectTransform = &engine::RectTransform::Require(gameObject());
    // The offsets as authored in the scene. ApplySafeArea starts from these each time, so repeated
    // calls do not add up.
    _offsetMin = _rectTransform->OffsetMin();
    _offsetMax = _rectTransform->OffsetMax();
    _canvasGroup = GetComponent<engine::CanvasGroup>();
}

void GamepadOverlay::OnEnable() {
    if (_instance.Get() != this || _fingersSubscribed) return;  // a duplicate, going with its object
    engine::InputSystem* input = engine::InputSystem::Instance();
    // Without an input system the flag stays false, so a later enable tries again and OnDisable
    // has nothing to undo.
    if (!input) return;
    input->EnableFingerEvents();
    input->OnFingerDown.Add(this, &GamepadOverlay::HandleFingerDown);
    input->OnFingerMove.Add(this, &GamepadOverlay::HandleFingerMove);
    input->OnFingerUp.Add(this, &GamepadOverlay::HandleFingerUp);
    _fingersSubscribed = true;
    // The listener skips a disabled overlay: catch up with a turn made meanwhile.
    ApplySafeArea();
}

void GamepadOverlay::OnDisable() {
    if (!_fingersSubscribed) return;
    // Mirrors OnEnable. If the input system is already gone there is nothing to unsubscribe from,
    // but the held controls are still released below.
    _fingersSubscribed = false;
    if (engine::InputSystem* input = engine::InputSystem::Instance()) {
        input->OnFingerDown.Remove(this, &GamepadOverlay::HandleFingerDown);
        input->OnFingerMove.Remove(this, &GamepadOverlay::HandleFingerMove);
        input->OnFingerUp.Remove(this, &GamepadOverlay::HandleFingerUp);
        input->DisableFingerEvents();
    }
    // Lifts while disabled go unseen: let go now rather than hold a control for good.
    ReleaseAll();
}

void GamepadOverlay::Start() {
    ApplySafeArea();
    DrawTouchControls();
}

// Checked every frame because a touchscreen can appear while the game runs.
void GamepadOverlay::Update() { DrawTouchControls(); }

void GamepadOverlay::DrawTouchControls() {
    // Only the alpha changes. HandleFingerDown does not look at it, so a touch is handled even
    // while the controls are transparent.
    if (_canvasGroup) _canvasGroup->SetAlpha(engine::Touchscreen::Current() ? 1.0f : 0.0f);
}

bool GamepadOverlay::OnMessage(std::string_view message) {
    if (message != "ApplySafeArea") return false;
    ApplySafeArea();
    return true;
}

// The argument has no effect: the alpha is set by DrawTouchControls alone.
void GamepadOverlay::SetVisible(bool) {}

// The first free role that fits wins: action area, stick, then the two pinch slots. A second
// finger on the action area while it is held therefore falls through to the later roles, and a
// finger that finds no free role is ignored until it lifts.
void GamepadOverlay::HandleFingerDown(engine::Finger& finger) {
    const Vector2 p = finger.ScreenPosition();
    if (!_actionFinger && actionRectTransform->ContainsScreenPoint(p)) {
        _actionFinger = &finger;
        OnActionBegan.Invoke();
    } else if (!_gamepadFinger && thumbstickRectTransform->ContainsScreenPoint(p)) {
        _longPressTimer->Invalidate();
        _gamepadFinger = &finger;
        // The touch-down point becomes the zero of the stick, so touching off centre does not by
        // itself produce a deflection.
        _thumbstickStartValue = ToThumbstickValue(p);
        OnThumbstickBegan.Invoke();
        _longPressTimer->StartTimer(LongPressDuration, false, [this] {
            if (_gamepadFinger) OnThumbstickLongPress.Invoke();
        });
    } else if (!_screenFinger1) {
        _screenFinger1 = &finger;
        _screenFinger1LastPosition = p;
    } else if (!_screenFinger2) {
        _screenFinger2 = &finger;
        _screenFinger2LastPosition = p;
    }
}

void GamepadOverlay::HandleFingerMove(engine::Finger& finger) {
    if (&finger == _screenFinger1 || &finger == _screenFinger2) {
        if (_screenFinger1 && _screenFinger2) {
            OnTwoFingersMoved();
        } else {
            // A lone free finger keeps its last place current, so the pinch that a second finger
            // starts measures from where the first one is, not from where it came down.
            (&finger == _screenFinger1 ? _screenFinger1LastPosition : _screenFinger2LastPosition) = finger.ScreenPosition();
        }
        // Pinch fingers end here, so they can never move the stick.
        return;
    }
    if (&finger != _gamepadFinger) return;

    const Vector2 c = ToThumbstickValue(finger.ScreenPosition());
    _thumbstickValue = c - _thumbstickStartValue;
    // Moving away from the touch-down point makes it a drag: neither a long press nor a tap.
    const bool dragged = std::abs(_thumbstickValue.x) >= LongPressTolerance || std::abs(_thumbstickValue.y) >= LongPressTolerance;
    if (dragged && _longPressTimer->IsValid()) {
        _longPressTimer->Invalidate();
        _lastTapTime = 0;
    }
    // Listeners get the raw offset; the clamping below is for the drawing only. An offset of (3,
    // 4) is sent as it is, while the knob uses (0.6, 0.8), which is (60, 80) with half-sizes of
    // 100.
    OnThumbstickMoved.Invoke(_thumbstickValue);

    if (_thumbstickValue.SqrMagnitude() > 1) _thumbstickValue = _thumbstickValue.Normalized();
    const Vector2 knob = Scale(_thumbstickValue, _thumbstickHalfSize);
    thumbstickInnerRectTransform->transform().SetLocalPosition({knob.x, knob.y, 0});
    // The base drifts a tenth of the knob's offset toward the finger, more on denser screens.
    const Vector2 base = thumbstickRectTransformStartPosition + knob * (0.1f * _dpiRatio);
    thumbstickRectTransform->transform().SetPosition({base.x, base.y, 0});
}

void GamepadOverlay::OnTwoFingersMoved() {
    if (!_screenFinger1 || !_screenFinger2) return;
    const Vector2 c1 = _screenFinger1->ScreenPosition(), c2 = _screenFinger2->ScreenPosition();
    // Each point is carried on by the step it has just made, so the difference of the distances is
    // the change in spread with its sign turned. With one finger resting at 0 and the other going
    // from 100 to 110, e2 is 120 and the event gets 110 - 120 = -10.
    const Vector2 e1 = c1 * 2 - _screenFinger1LastPosition, e2 = c2 * 2 - _screenFinger2LastPosition;
    OnPinchZoom.Invoke(Vector2::Distance(c1, c2) - Vector2::Distance(e1, e2));
    // Both places are updated even if one finger moved, so the next event measures only new
    // movement.
    _screenFinger1LastPosition = c1;
    _screenFinger2LastPosition = c2;
}

void GamepadOverlay::HandleFingerUp(engine::Finger& finger) {
    if (&finger == _actionFinger) {
        // Cleared before the event, so a listener that disables the overlay in response does not
        // make ReleaseAll raise Ended a second time.
        _actionFinger = nullptr;
        OnActionEnded.Invoke();
    } else if (&finger == _gamepadFinger) {
        ReleaseThumbstick();
        const float now = engine::Time::TimeSinceStart();
        // Measured from release to release, after Ended has been raised. Releases at 10.0 and 10.3
        // seconds make a tap on the second one, since 0.3 is below TapInterval.
        if (now - _lastTapTime < TapInterval) OnThumbstickTap.Invoke();
        _lastTapTime = now;
    } else if (&finger == _screenFinger1) {
        _screenFinger1 = nullptr;
    } else if (&finger == _screenFinger2) {
        _screenFinger2 = nullptr;
    }
}

// Not clamped: with a half-width of 100, a point 150 to the right of the pivot gives 1.5. The base
// needs a size other than zero on both axes.
Vector2 GamepadOverlay::ToThumbstickValue(Vector2 screenPoint) const {
    Vector2 local;
    thumbstickRectTransform->ScreenPointToLocalPoint(screenPoint, local);
    return {local.x / _thumbstickHalfSize.x, local.y / _thumbstickHalfSize.y};
}

void GamepadOverlay::CentreThumbstick() {
    _thumbstickValue = {};
    thumbstickInnerRectTransform->transform().SetLocalPosition({0, 0, 0});
    thumbstickRectTransform->transform().SetPosition({thumbstickRectTransformStartPosition.x, thumbstickRectTransformStartPosition.y, 0});
}

// The finger is dropped and the stick centred before Ended is raised, so listeners find it already
// at rest.
void GamepadOverlay::ReleaseThumbstick() {
    if (_longPressTimer) _longPressTimer->Invalidate();
    _gamepadFinger = nullptr;
    CentreThumbstick();
    OnThumbstickEnded.Invoke();
}

void GamepadOverlay::ReleaseAll() {
    // The pinch fingers have no Ended event, so they are simply forgotten.
    _screenFinger1 = _screenFinger2 = nullptr;
    if (_actionFinger) {
        _actionFinger = nullptr;
        OnActionEnded.Invoke();
    }
    if (_gamepadFinger) {
        ReleaseThumbstick();
        _lastTapTime = 0;  // a release nobody made is no tap
    }
}

void GamepadOverlay::ApplySafeArea() {
    if (!_rectTransform) return;  // a duplicate, or before its creation
    // Read afresh: a rotation or a density change moves the canvas's scale factor.
    _scaleFactor = SafeAreaInsets::ScaleFactorAbove(*this);
    const float s = _scaleFactor;
    const float w = static_cast<float>(engine::Screen::Width()), h = static_cast<float>(engine::Screen::Height());
    const engine::Rect safe = engine::Screen::SafeArea();
    const engine::ScreenOrientation o = engine::Screen::Orientation();

    // Insets are positive inward, while the right offset is negative inward, hence the sign change
    // here and back again at the end. An orientation that is neither landscape nor portrait keeps
    // these authored values.
    float left = _offsetMin.x, right = -_offsetMax.x, bottom = _offsetMin.y;
    if (engine::IsLandscape(o)) {
        // The larger side is used for both, which keeps the layout symmetrical. With authored
        // insets of 10, a scale of 3 and 90 unsafe pixels on the left only, the sides need 10 + 30
        // and 0 + 10, so both get 40. With no unsafe area m is 10, and a 2400 by 1080 screen
        // (ratio 2.2) raises it to 22.
        const float m = std::max(_offsetMin.x + safe.x / s, (w - (safe.x + safe.width)) / s - _offsetMax.x);
        // Wide screens round their corners: keep the controls off them.
        left = right = m < 13 && w / h > 1.8f ? m + 12 : m;
    } else if (engine::IsPortrait(o)) {
        left = right = 8;
        bottom = std::max(_offsetMin.y, safe.y / s);
    }
    _rectTransform->SetOffsetMin({left, bottom});
    _rectTransform->SetOffsetMax({-right, _offsetMax.y});

    if (auto* canvas = GetComponentInParent<engine::Canvas>()) canvas->RootCanvas()->LayOut();
    // Read after the layout, because the new offsets can move the base. CentreThumbstick and the
    // drift would otherwise use the old place.
    thumbstickRectTransformStartPosition = WorldPosition(*thumbstickRectTransform);
}

}  // namespace game
