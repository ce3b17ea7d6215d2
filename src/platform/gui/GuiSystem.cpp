/*
 * Keeps the list of canvases and lays them out on demand. The start of the frame, raycasts and
 * drawing all go through LayOut, which returns at once while the scene's change count and the
 * screen match the last settled layout. Raycasts can therefore ask for a layout first and still
 * cost little.
 */
#include "platform/gui/GuiSystem.h"

#include "platform/app/Screen.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneChanges.h"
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
    // Rebuilt at each call into the same member, so a returned list keeps its contents only until
    // the next call.
    _sorted.clear();
    for (Canvas* c : _canvases)
        if (c->IsRootCanvas()) _sorted.push_back(c);
    // Insertion sort: stable, in place, and a pass over a list that is sorted already.
    for (size_t i = 1; i < _sorted.size(); ++i)
        for (size_t j = i; j > 0 && _sorted[j]->SortingOrder() < _sorted[j - 1]->SortingOrder(); --j) std::swap(_sorted[j], _sorted[j - 1]);
    return _sorted;
}

void GuiSystem::LayOut() {
    const ScreenState screen{Screen::Width(), Screen::Height(), Screen::Dpi()};
    // Read before the layout, so that changes the layout makes itself show up below. A count of 50
    // that becomes 52 leaves nothing settled and the next call lays out again; one that stays at
    // 50 settles.
    const uint64_t before = SceneChanges::Any();
    if (_settledAt == before && _settledScreen == screen) return;
    // Copied: a size notice may enable or disable canvases.
    _layingOut = Canvases();
    for (size_t i = 0; i < _layingOut.size(); ++i) _layingOut[i]->LayOut();
    if (SceneChanges::Any() == before) {
        _settledAt = before;
        _settledScreen = screen;
    } else {
        _settledAt.reset();
    }
}

GameObject* GuiSystem::Raycast(Vector2 screenPoint) {
    LayOut();
    const std::vector<Canvas*>& canvases = Canvases();
    // Backwards through the drawing order, so the canvas drawn on top is asked first.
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
