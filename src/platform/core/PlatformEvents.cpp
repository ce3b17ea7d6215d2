/*
 * Drains SDL's queue at the start of each frame and passes every event to one shared listener
 * list.
 */
#include "platform/core/PlatformEvents.h"

#include "platform/app/Application.h"
#include "platform/core/Engine.h"

#include <SDL.h>

namespace engine {

Event<const SDL_Event&>& PlatformEvents::Listeners() {
    static Event<const SDL_Event&> listeners;
    return listeners;
}

void PlatformEvents::Dispatch(const SDL_Event& event) {
    // Listeners still receive the quit event afterwards.
    if (event.type == SDL_QUIT) Application::Quit();
    Listeners().Invoke(event);
}

namespace {
class EventPump final : public Subsystem {
public:
    explicit EventPump(Engine& engine) : _live(!engine.Options().headless) {
        // SDL counts subsystem starts, so this one must be matched by exactly one
        // SDL_QuitSubSystem; `_live` guards both.
        if (_live) SDL_InitSubSystem(SDL_INIT_EVENTS);
    }
    ~EventPump() override {
        if (_live) SDL_QuitSubSystem(SDL_INIT_EVENTS);
    }
    void BeginFrame() override {
        if (!_live) return;
        SDL_Event event;
        while (SDL_PollEvent(&event)) PlatformEvents::Dispatch(event);
    }

private:
    bool _live;
};
ENGINE_REGISTER_SUBSYSTEM(EventPump, 0);
}  // namespace

}  // namespace engine
