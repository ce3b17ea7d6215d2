#include "platform/android/GamepadRumble.h"

#include <SDL.h>

#include <algorithm>

namespace engine {

namespace {
// The open SDL controller to rumble. The input devices do not carry their SDL controller
// yet, so this takes the first one the input system opened.
SDL_GameController* CurrentController() {
    if (!SDL_WasInit(SDL_INIT_GAMECONTROLLER)) return nullptr;
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        if (!SDL_IsGameController(i)) continue;
        if (SDL_GameController* controller = SDL_GameControllerFromInstanceID(SDL_JoystickGetDeviceInstanceID(i)))
            return controller;
    }
    return nullptr;
}
}  // namespace

bool RumbleCurrentGamepad(float strength, std::uint32_t milliseconds) {
    SDL_GameController* controller = CurrentController();
    if (!controller) return false;
    const auto intensity = static_cast<Uint16>(std::clamp(strength, 0.0f, 1.0f) * 0xFFFF);
    return SDL_GameControllerRumble(controller, intensity, intensity, milliseconds) == 0;
}

}  // namespace engine
