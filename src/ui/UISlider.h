#pragma once

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/gui/EventHandlers.h"

#include <memory>

namespace engine {
class Image;
class InputAction;
class RectTransform;
}  // namespace engine

namespace game {

class InputActions;

// A horizontal slider from 0 to 1: its child "Track" (pivot at its left edge) holds the child
// "Knob". The knob stands for 0 at 0.375 knob widths inside the track's left end and for 1 as far
// inside its right end. A pointer drags the knob; while the slider is selected, its own "UI"
// Navigate action steps the value by 0.05, at most once per 0.1 s of game time. The slider's
// object should carry a Selectable that navigates vertically, so left and right stay its own.
class UISlider final : public engine::Component,
                       public engine::IBeginDragHandler,
                       public engine::IDragHandler,
                       public engine::IEndDragHandler,
                       public engine::ISelectHandler,
                       public engine::IDeselectHandler,
                       public engine::IRectSizeChangedHandler {
public:
    static constexpr float NavigationStep = 0.05f;
    static constexpr float NavigationInterval = 0.1f;

    UISlider();
    ~UISlider() override;

    // The value shown while the knob moves.
    engine::Event<float> OnSlideMoved;
    // The value settled at the end of a drag or after a navigation step.
    engine::Event<float> OnSlideEnded;

    float Value() const { return _value; }
    // Clamps to [0, 1], places the knob and raises OnSlideMoved.
    void SetValue(float value);
    void changeKnobColor(engine::Color color);

    void OnBeginDrag(engine::PointerEventData& pointer) override;
    void OnDrag(engine::PointerEventData& pointer) override;
    void OnEndDrag(engine::PointerEventData& pointer) override;
    void OnSelect() override;
    void OnDeselect() override;
    void OnRectSizeChanged() override;

protected:
    void Awake() override;

private:
    void KnobToPointer(engine::Vector2 screenPosition);
    float KnobValue() const;
    void Navigate(float x);

    engine::Ref<engine::GameObject> _knob;
    engine::Ref<engine::Image> _knobImage;
    engine::Ref<engine::GameObject> _track;
    engine::Ref<engine::RectTransform> _trackRectTransform;
    float _width = 0;
    float _knobWidth = 0;
    engine::Vector3 _knobPosition;
    std::unique_ptr<InputActions> _inputActions;
    float _lastTime = 0;
    float _value = 0;
};

}  // namespace game
