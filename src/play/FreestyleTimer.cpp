/*
 * Counts down from a fixed limit and shows the time left, in whole seconds from 10 up and in
 * tenths below. Each running Update subtracts the frame time, then rewrites the label only if the
 * remembered display value changed. At zero it stops itself and tells the delegate.
 */
#include "play/FreestyleTimer.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/gui/Text.h"
#include "platform/l10n/Format.h"
#include "play/IFreestyleTimerDelegate.h"
#include "services/Strings.h"

#include <cmath>

namespace game {

ENGINE_REGISTER_COMPONENT(FreestyleTimer);

namespace {
constexpr float TimeLimit = 60;
constexpr size_t LabelCapacity = 9;
}  // namespace

FreestyleTimer::FreestyleTimer() : _timeLimit(TimeLimit), _timeLeft(TimeLimit), _lastUpdatedTimeLeft(0) {
    _timerStringBuilder.reserve(LabelCapacity);
}

void FreestyleTimer::Awake() {
    _timeLeft = _timeLimit;
    _isRunning = false;
    _timerText = GetComponent<engine::Text>();
    _timeString = StringsEntry(TimeStringKey);
}

void FreestyleTimer::Update() {
    if (!_isRunning) return;
    _timeLeft -= engine::Time::DeltaTime();
    if (_timeLeft <= 0) {
        _timeLeft = 0;
        // Cleared before the delegate is called, so a delegate that calls StartTimer from
        // OnTimeEnded leaves the timer running.
        _isRunning = false;
        if (_delegate) _delegate->OnTimeEnded();
    }
    ShowTimeLeft();
}

void FreestyleTimer::ShowTimeLeft() {
    const float t = _timeLeft;
    if (t < 10) {
        // Tenths, halves to even: 0.25 reads 0.2, 0.75 reads 0.8.
        const float tenths = std::nearbyint(t * 10.0f) / 10.0f;
        // If the last remembered value was 10, a time of 9.97 rounds to 10.0 and changes nothing;
        // the label goes on reading 10 until the tenths reach 9.9.
        if (tenths == _lastUpdatedTimeLeft) return;
        _lastUpdatedTimeLeft = tenths;
        SetLabel(tenths, "F1");
    } else {
        // The truncated time decides when to rewrite, the rounded time what is written: at 59.98
        // the whole part drops to 59 and the label reads 60.
        const float whole = std::trunc(t);
        if (whole == _lastUpdatedTimeLeft) return;
        _lastUpdatedTimeLeft = whole;
        ShowWholeSeconds(t);
    }
}

void FreestyleTimer::ShowWholeSeconds(float seconds) {
    SetLabel(static_cast<long long>(std::nearbyint(static_cast<double>(seconds))), "");
}

void FreestyleTimer::SetLabel(const engine::FormatArg& seconds, const char* format) {
    _timerStringBuilder.clear();
    _timerStringBuilder += _timeString;
    seconds.AppendTo(_timerStringBuilder, format);
    if (_timerText) _timerText->SetText(_timerStringBuilder);
}

void FreestyleTimer::StartTimer() {
    _timeLeft = _timeLimit;
    // Matches the label written next, so an update with no time elapsed does not rewrite it.
    _lastUpdatedTimeLeft = _timeLimit;
    ShowWholeSeconds(_timeLimit);
    _isRunning = true;
}

// Shows the full time without starting the countdown; the running flag stays as it was.
void FreestyleTimer::ShowTimer() {
    _timeLeft = _timeLimit;
    ShowWholeSeconds(_timeLimit);
    gameObject().SetActive(true);
}

void FreestyleTimer::HideTimer() {
    _isRunning = false;
    gameObject().SetActive(false);
}

}  // namespace game
