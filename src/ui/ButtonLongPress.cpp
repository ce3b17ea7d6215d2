/*
 * Pointer down arms a pending flag, and whichever of Update and pointer up clears it first raises
 * its event, so the other finds nothing left to do.
 */
#include "ui/ButtonLongPress.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Time.h"

namespace game {

ENGINE_REGISTER_COMPONENT(ButtonLongPress);

void ButtonLongPress::OnPointerDown(engine::PointerEventData&) {
    _pressTime = engine::Time::TimeSinceStart();
    _pressPending = true;
}

void ButtonLongPress::Update() {
    if (!_pressPending || engine::Time::TimeSinceStart() - _pressTime < LongPressDuration) return;
    // Cleared before the handlers run, so the release that follows raises no short press.
    _pressPending = false;
    OnLongPressAction.Invoke();
}

void ButtonLongPress::OnPointerUp(engine::PointerEventData&) {
    if (!_pressPending) return;
    _pressPending = false;
    OnPressAction.Invoke();
}

}  // namespace game
