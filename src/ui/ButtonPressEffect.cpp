/*
 * Animates the object's scale between a remembered resting scale and a shrunken one. Both pointer
 * handlers go through ScaleTo, which stops the running routine before starting the next, so two
 * animations don't write the scale at once.
 */
#include "ui/ButtonPressEffect.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Fields.h"
#include "platform/core/Time.h"

namespace game {

void ButtonPressEffect::Describe(engine::Fields& f) {
    f("ScaleDuration", ScaleDuration);
    f("PressedScale", PressedScale);
}
ENGINE_REGISTER_COMPONENT(ButtonPressEffect);

// Taken again before the first frame; this covers a press that comes before it.
void ButtonPressEffect::Awake() { _originalScale = transform().LocalScale(); }

void ButtonPressEffect::Start() { _originalScale = transform().LocalScale(); }

void ButtonPressEffect::OnPointerDown(engine::PointerEventData&) {
    ScaleTo({_originalScale.x * PressedScale, _originalScale.y * PressedScale, _originalScale.z * PressedScale});
}

void ButtonPressEffect::OnPointerUp(engine::PointerEventData&) { ScaleTo(_originalScale); }

void ButtonPressEffect::ScaleTo(engine::Vector3 target) {
    StopRoutine(_scaleCoroutine);
    _scaleCoroutine = StartRoutine(ScaleButton(target));
}

engine::Routine ButtonPressEffect::ScaleButton(engine::Vector3 targetScale) {
    const engine::Vector3 start = transform().LocalScale();
    float elapsed = 0;
    while (elapsed < ScaleDuration) {
        // With a duration of 0.2, at 0.05 s t is 0.25, and a scale going from 1 to 0.95 stands at
        // 0.9875.
        const float t = engine::Mathf::Clamp01(elapsed / ScaleDuration);
        transform().SetLocalScale(start + (targetScale - start) * t);
        elapsed += engine::Time::DeltaTime();
        co_await engine::NextFrame{};
    }
    // Inside the loop t stays below 1, so the exact target is set here; with a duration of 0 this
    // is the only step.
    transform().SetLocalScale(targetScale);
}

}  // namespace game
