#pragma once

#include "platform/core/Event.h"

union SDL_Event;

namespace engine {

// The platform's event pump. With a window (not headless), every frame starts by
// draining SDL's queue and handing each event to the listeners (window, input);
// a quit event asks the application to quit.
class PlatformEvents {
public:
    static Event<const SDL_Event&>& Listeners();
    // Hands one event to the listeners (the pump, and tests that feed events).
    static void Dispatch(const SDL_Event& event);
};

}  // namespace engine
