#pragma once

#include "platform/android/VibrationEffect.h"
#include "platform/android/Vibrator.h"

#include <memory>
#include <optional>
#include <string>

namespace engine {

// Calls into the phone platform: the vibrator, links opened in another app, and sending
// the app to the background. Failures come back as empty results, never as exceptions.
class AndroidBridge {
public:
    virtual ~AndroidBridge() = default;

    // The running engine's bridge (the desktop one unless a test installs another).
    static AndroidBridge& Current();
    // Replaces the running engine's bridge; returns the installed one.
    template <class T>
    static T& Install(std::unique_ptr<T> bridge) {
        T& installed = *bridge;
        Replace(std::move(bridge));
        return installed;
    }

    // Null when the device has no vibrator.
    virtual std::shared_ptr<Vibrator> GetVibrator() = 0;
    // None when the platform cannot make one-shot effects.
    virtual std::optional<VibrationEffect> CreateOneShot(std::int64_t milliseconds, int amplitude) = 0;
    // Opens `link` in the app that handles it; false when none does or the call fails.
    virtual bool StartViewIntent(const std::string& link) = 0;
    // False when there is nothing to send to the background.
    virtual bool MoveTaskToBack() = 0;

private:
    static void Replace(std::unique_ptr<AndroidBridge> bridge);
};

}  // namespace engine
