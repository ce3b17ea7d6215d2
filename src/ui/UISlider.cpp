/*
 * Turns pointer drags and navigation input into a value from 0 to 1 and shows it by the knob's
 * place on the track. Awake finds the track and knob and measures them; the other methods convert
 * between value and knob position with those widths. During a drag the position leads and the
 * stored value follows on release, while SetValue and navigation go from value to position.
 */
#include "ui/UISlider.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "services/InputActions.h"

#include <algorithm>

namespace game {

ENGINE_REGISTER_COMPONENT(UISlider);

UISlider::UISlider() = default;
// Defined here because the header only forward-declares InputActions, and destroying the
// unique_ptr needs the complete type.
UISlider::~UISlider() = default;

void UISlider::Awake() {
    // Created before the search for the knob, so OnSelect has its actions even when that search
    // fails.
    _inputActions = std::make_unique<InputActions>();
    _inputActions->UI().Navigate().Performed.AddListener(
        [this](const engine::InputAction::CallbackContext& c) { Navigate(c.ReadValue<engine::Vector2>().x); });

    engine::Transform* track = transform().Find("Track");
    engine::Transform* knob = track ? track->Find("Knob") : nullptr;
    if (!knob) {
        engine::Log::Error("UISlider '" + gameObject().Name() + "' needs a child \"Track\" with a child \"Knob\"");
        return;
    }
    _track = &track->gameObject();
    _knob = &knob->gameObject();
    _knobImage = knob->gameObject().GetComponent<engine::Image>();
    _trackRectTransform = &engine::RectTransform::Require(*_track);
    _width = _trackRectTransform->Rect().width;
    _knobWidth = engine::RectTransform::Require(*_knob).Rect().width;
    _knobPosition = knob->LocalPosition();
}

void UISlider::SetValue(float value) {
    _value = engine::Mathf::Clamp01(value);
    // Without a knob the value is still stored and announced.
    if (_knob) {
        // With a track of 200 and a knob of 40, the knob runs from 15 to 185: value 0.5 gives 15 +
        // 0.5 * 170 = 100.
        _knobPosition = {0.375f * _knobWidth + _value * (_width - 0.75f * _knobWidth), 0, _knobPosition.z};
        _knob->transform().SetLocalPosition(_knobPosition);
    }
    OnSlideMoved.Invoke(_value);
}

void UISlider::changeKnobColor(engine::Color color) {
    if (_knobImage) _knobImage->SetColor(color);
}

// The inverse of the placement in SetValue; both must use the same margins. For the same widths, x
// = 100 gives 85 / 170 = 0.5.
float UISlider::KnobValue() const { return (_knobPosition.x - 0.375f * _knobWidth) / (_width - 0.75f * _knobWidth); }

void UISlider::KnobToPointer(engine::Vector2 screenPosition) {
    engine::Vector2 local;
    if (!_knob || !_trackRectTransform->ScreenPointToLocalPoint(screenPosition, local)) return;
    // Limits x to the ends SetValue uses, so KnobValue stays within 0 and 1 when the pointer
    // leaves the track.
    const float x = engine::Mathf::Clamp(local.x, 0.375f * _knobWidth, _width - 0.375f * _knobWidth);
    _knobPosition = {x, _knob->transform().LocalPosition().y, _knobPosition.z};
    _knob->transform().SetLocalPosition(_knobPosition);
}

void UISlider::OnBeginDrag(engine::PointerEventData& pointer) { KnobToPointer(pointer.position); }

void UISlider::OnDrag(engine::PointerEventData& pointer) {
    KnobToPointer(pointer.position);
    // Listeners get the value under the pointer, while Value() keeps the old one until the drag
    // ends.
    OnSlideMoved.Invoke(KnobValue());
}

void UISlider::OnEndDrag(engine::PointerEventData& pointer) {
    KnobToPointer(pointer.position);
    _value = KnobValue();
    OnSlideEnded.Invoke(_value);
}

void UISlider::OnSelect() { _inputActions->UI().Navigate().Enable(); }

// Also reaches a slider whose object was never active (and so has no actions yet).
void UISlider::OnDeselect() {
    if (_inputActions) _inputActions->UI().Navigate().Disable();
}

// The layout can report a size before the slider has found its track; nothing to re-place then.
void UISlider::OnRectSizeChanged() {
    if (!_trackRectTransform) return;
    _width = _trackRectTransform->Rect().width;
    // The value stays and the knob moves to fit the new width; listeners of OnSlideMoved are
    // called as well.
    SetValue(_value);
}

void UISlider::Navigate(float x) {
    const float now = engine::Time::TimeSinceStart();
    if (now <= _lastTime + NavigationInterval) return;
    _lastTime = now;
    // The limit catches a last partial step: 0.03 - 0.05 ends at 0. SetValue raises OnSlideMoved
    // before OnSlideEnded follows below.
    if (x < -0.5f) SetValue(std::max(_value - NavigationStep, 0.0f));
    else if (x > 0.5f) SetValue(std::min(_value + NavigationStep, 1.0f));
    OnSlideEnded.Invoke(_value);
}

}  // namespace game
