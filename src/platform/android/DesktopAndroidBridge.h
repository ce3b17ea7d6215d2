#pragma once

#include "platform/android/AndroidBridge.h"

namespace engine {

// The bridge on a desktop: pulses rumble the current gamepad (or do nothing without one),
// no app opens links (so callers fall back to the web address), and going to the
// background minimises the game's window.
class DesktopAndroidBridge final : public AndroidBridge {
public:
    std::shared_ptr<Vibrator> GetVibrator() override;
    std::optional<VibrationEffect> CreateOneShot(std::int64_t milliseconds, int amplitude) override;
    bool StartViewIntent(const std::string& link) override;
    bool MoveTaskToBack() override;
};

}  // namespace engine
