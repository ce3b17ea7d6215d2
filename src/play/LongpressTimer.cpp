#include "play/LongpressTimer.h"

#include "platform/core/ComponentRegistry.h"

namespace game {

ENGINE_REGISTER_COMPONENT(LongpressTimer);

void LongpressTimer::StartTimer(float interval, bool repeats, TimerAction action) {
    Invalidate();
    _repeats = repeats;
    OnTimerAction = std::move(action);
    _timerCoroutine = StartRoutine(TimerRoutine(interval));
}

void LongpressTimer::Invalidate() {
    if (_timerCoroutine) StopRoutine(_timerCoroutine);
}

engine::Routine LongpressTimer::TimerRoutine(float interval) {
    do {
        co_await engine::WaitSeconds{interval};
        // A one-shot timer is over before its action runs, so the action may start a new one.
        if (!_repeats) _timerCoroutine = {};
        if (OnTimerAction) OnTimerAction();
    } while (_repeats);
}

}  // namespace game
