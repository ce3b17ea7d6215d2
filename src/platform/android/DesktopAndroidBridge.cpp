/*
 * Serves the Android bridge on a desktop: pulses go through GamepadVibrator to
 * RumbleCurrentGamepad, and going to the background goes to SDL.
 */
#include "platform/android/DesktopAndroidBridge.h"

#include "platform/android/GamepadRumble.h"

#include <SDL.h>

#include <algorithm>

namespace engine {

namespace {
class GamepadVibrator final : public Vibrator {
public:
    void Vibrate(const VibrationEffect& effect) override {
        // Clamped before the cast, as a negative length would wrap to a huge unsigned one; longer
        // pulses are cut to 60000.
        const auto milliseconds = static_cast<std::uint32_t>(std::clamp<std::int64_t>(effect.milliseconds, 0, 60000));
        // Amplitude 255 gives strength 1 and 51 gives 0.2.
        RumbleCurrentGamepad(static_cast<float>(effect.amplitude) / 255.0f, milliseconds);
    }
};
}  // namespace

std::shared_ptr<Vibrator> DesktopAndroidBridge::GetVibrator() { return std::make_shared<GamepadVibrator>(); }

std::optional<VibrationEffect> DesktopAndroidBridge::CreateOneShot(std::int64_t milliseconds, int amplitude) {
    return VibrationEffect{milliseconds, amplitude};
}

bool DesktopAndroidBridge::StartViewIntent(const std::string&) { return false; }

bool DesktopAndroidBridge::MoveTaskToBack() {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return false;
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    if (!window) return false;
    SDL_MinimizeWindow(window);
    return true;
}

}  // namespace engine
