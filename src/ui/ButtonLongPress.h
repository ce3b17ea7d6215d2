#pragma once

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/gui/EventHandlers.h"

namespace game {

// Tells a short press from a hold: a hold of `LongPressDuration` on the game clock calls
// `OnLongPressAction` while the pointer is still down; a release before that calls
// `OnPressAction`. Each press ends in exactly one of the two. Users add their handlers to the lists.
class ButtonLongPress final : public engine::Component, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    static constexpr float LongPressDuration = 0.9f;

    engine::Event<> OnPressAction;
    engine::Event<> OnLongPressAction;

    void OnPointerDown(engine::PointerEventData& pointer) override;
    void OnPointerUp(engine::PointerEventData& pointer) override;

protected:
    void Update() override;

private:
    float _pressTime = 0;
    // Kept apart from the time, so that a press at the clock's 0 still counts.
    bool _pressPending = false;
};

}  // namespace game
