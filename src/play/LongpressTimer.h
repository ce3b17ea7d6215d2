#pragma once

#include "platform/core/Component.h"
#include "platform/core/Routine.h"

#include <functional>

namespace game {

// Calls its action once `interval` seconds of the game clock have passed (a clock that stands
// still at time scale 0), and again every interval when it repeats. Starting it again restarts it.
class LongpressTimer final : public engine::Component {
public:
    using TimerAction = std::function<void()>;

    TimerAction OnTimerAction;

    void StartTimer(float interval, bool repeats, TimerAction action);
    void Invalidate();
    // True while the timer runs.
    bool IsValid() const { return static_cast<bool>(_timerCoroutine); }

private:
    engine::Routine TimerRoutine(float interval);

    engine::RoutineHandle _timerCoroutine;
    bool _repeats = false;
};

}  // namespace game
