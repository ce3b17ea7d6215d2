#include "platform/gui/GuiSystem.h"

#include "platform/core/GameObject.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/EventSystem.h"
#include "platform/gui/Graphic.h"

#include <algorithm>

namespace engine {

ENGINE_REGISTER_SUBSYSTEM(GuiSystem, 20);

GuiSystem::GuiSystem(Engine&) {}
GuiSystem::~GuiSystem() = default;

void GuiSystem::AddCanvas(Canvas* canvas) {
    if (std::find(_canvases.begin(), _canvases.end(), canvas) == _canvases.end()) _canvases.push_back(canvas);
}

void GuiSystem::RemoveCanvas(Canvas* canvas) { std::erase(_canvases, canvas); }

const std::vector<Canvas*>& GuiSystem::Canvases() {
    _sorted.clear();
    for (Canvas* c : _canvases)
        if (c->IsRootCanvas()) _sorted.push_back(c);
    std::stable_sort(_sorted.begin(), _sorted.end(), [](Canvas* a, Canvas* b) { return a->SortingOrder() < b->SortingOrder(); });
    return _sorted;
}

void GuiSystem::LayOut() {
    // Copied: a size notice may enable or disable canvases.
    const std::vector<Canvas*> canvases = Canvases();
    for (Canvas* c : canvases) c->LayOut();
}

GameObject* GuiSystem::Raycast(Vector2 screenPoint) {
    LayOut();
    const std::vector<Canvas*>& canvases = Canvases();
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it)
        if (Graphic* hit = (*it)->Raycast(screenPoint)) return &hit->gameObject();
    return nullptr;
}

void GuiSystem::BeginFrame() {
    LayOut();
    if (EventSystem* events = EventSystem::Current()) events->ProcessInput();
}

void GuiSystem::Draw() { LayOut(); }

}  // namespace engine
