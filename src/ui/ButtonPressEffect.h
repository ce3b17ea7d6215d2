#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Routine.h"
#include "platform/gui/EventHandlers.h"

namespace game {

// Shrinks its object to `PressedScale` of its resting scale while a pointer presses it, and
// grows it back on release, each over `ScaleDuration` of game time, from wherever the previous
// animation stood.
class ButtonPressEffect final : public engine::Component, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    float ScaleDuration = 0.2f;
    float PressedScale = 0.95f;

    void OnPointerDown(engine::PointerEventData& pointer) override;
    void OnPointerUp(engine::PointerEventData& pointer) override;
    void Describe(engine::Fields& f) override;

protected:
    void Awake() override;
    void Start() override;

private:
    void ScaleTo(engine::Vector3 target);
    engine::Routine ScaleButton(engine::Vector3 targetScale);

    engine::Vector3 _originalScale{1, 1, 1};
    engine::RoutineHandle _scaleCoroutine;
};

}  // namespace game
