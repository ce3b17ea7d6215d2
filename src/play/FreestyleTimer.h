#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <string>

namespace engine {
class FormatArg;
class Text;
}  // namespace engine

namespace game {

class IFreestyleTimerDelegate;

// The 60-second countdown of a freestyle run. Its object's text label shows the localized
// prefix "freestyle_timer" followed by the seconds left: whole seconds from 10 s up, tenths
// below. At time up it stops, stays at 0.0 and tells its delegate once.
class FreestyleTimer final : public engine::Component {
public:
    static constexpr const char* TimeStringKey = "freestyle_timer";

    FreestyleTimer();

    bool IsRunning() const { return _isRunning; }
    // False stops the countdown without hiding it.
    void SetIsRunning(bool running) { _isRunning = running; }
    IFreestyleTimerDelegate* Delegate() const { return _delegate; }
    // The delegate must outlive the timer or be cleared first.
    void SetDelegate(IFreestyleTimerDelegate* timerDelegate) { _delegate = timerDelegate; }

    // Full time, shown, counting down.
    void StartTimer();
    // Full time, shown and the object activated; running or not as before.
    void ShowTimer();
    // Stopped and the object deactivated.
    void HideTimer();

protected:
    void Awake() override;
    void Update() override;

private:
    // The label: the prefix, then `seconds` written as `format` asks ("F1" tenths, "" plain).
    void SetLabel(const engine::FormatArg& seconds, const char* format);
    void ShowWholeSeconds(float seconds);
    void ShowTimeLeft();

    const float _timeLimit;
    float _timeLeft;
    float _lastUpdatedTimeLeft;
    bool _isRunning = false;
    IFreestyleTimerDelegate* _delegate = nullptr;
    engine::Ref<engine::Text> _timerText;
    std::string _timerStringBuilder;
    std::string _timeString;
};

}  // namespace game
