/*
 * Turns pointer and navigation input into handler calls on UI objects and keeps the selected
 * object. A pressed pointer has one record in a map from press to release: the press finds its
 * receivers by raycast, moves may turn it into a drag, and the release takes the record out and
 * finishes it in EndPress. Navigation acts on the selection, after choosing a first object when
 * the selected one cannot be reached. Handlers may call back into the system, so they are given
 * copies of the records.
 */
#include "platform/gui/EventSystem.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/Fields.h"
#include "platform/core/Log.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/EventDispatch.h"
#include "platform/gui/EventHandlers.h"
#include "platform/gui/GuiSystem.h"
#include "platform/gui/Selectable.h"
#include "platform/gui/UIInputModule.h"
#include "platform/input/InputSystem.h"

#include <algorithm>
#include <vector>

namespace engine {

namespace {
// A function-local static, so the list exists at its first use whatever the order of static
// initialization. It is kept in the order of enabling.
std::vector<EventSystem*>& EnabledSystems() {
    static std::vector<EventSystem*> systems;
    return systems;
}

GameObject* RaycastAt(Vector2 position) {
    auto* gui = Engine::Current().Get<GuiSystem>();
    return gui ? gui->Raycast(position) : nullptr;
}
}  // namespace

void EventSystem::Describe(Fields& f) {
    f("FirstSelected", _firstSelected);
    f("DragThreshold", _dragThreshold);
}
ENGINE_REGISTER_COMPONENT(EventSystem);

// Disabling the current system hands the role back: with A enabled and then B, B is current, and
// once B is disabled A is again.
EventSystem* EventSystem::Current() {
    auto& systems = EnabledSystems();
    return systems.empty() ? nullptr : systems.back();
}

EventSystem::EventSystem() = default;
EventSystem::~EventSystem() = default;

void EventSystem::OnEnable() {
    EnabledSystems().push_back(this);
    // Made at the first enable and kept while disabled; OnDestroy frees it.
    if (!_input) _input = std::make_unique<UIInputModule>(*this);
    _input->Enable();
}

void EventSystem::OnDisable() {
    std::erase(EnabledSystems(), this);
    // Presses in progress are forgotten without up or end-drag events. A later move or release
    // with such an id finds no record and does nothing.
    _pointers.clear();
    if (_input) _input->Disable();
}

void EventSystem::OnDestroy() { _input.reset(); }

void EventSystem::Start() {
    if (GameObject* first = _firstSelected.Get()) SetSelectedGameObject(first);
}

void EventSystem::SetSelectedGameObject(GameObject* selected) {
    if (_selecting) {
        Log::Warning("EventSystem: the selection was changed from a select or deselect handler; the change is ignored");
        return;
    }
    GameObject* old = _selected.Get();
    if (old == selected) return;
    // Held through both calls below, so a handler cannot start a second change inside this one. In
    // OnDeselect the selection still reads as the old object; in OnSelect it is already the new
    // one.
    _selecting = true;
    // The old object hears of it even when it has just been switched off, so it can let go.
    ExecuteEvent<IDeselectHandler>(old, [](IDeselectHandler& h) { h.OnDeselect(); }, true);
    _selected = selected;
    const InputSystem* input = InputSystem::Instance();
    // Stamps a selection made while input is being reported with that update's number; other
    // changes, and clearing, write -1. A selection made in update 42 lets a Move in update 42 see
    // that it is fresh.
    _selectedInInputUpdate = selected && input && input->Reporting() ? input->UpdateCount() : -1;
    ExecuteEvent<ISelectHandler>(selected, [](ISelectHandler& h) { h.OnSelect(); });
    _selecting = false;
}

void EventSystem::PointerDown(int pointerId, Vector2 position) {
    // A second press of an id that is still down first ends the old press at the new position, so
    // the old receiver gets its pointer-up. The record leaves the map before the handlers run.
    if (auto it = _pointers.find(pointerId); it != _pointers.end()) {
        PointerEventData stale = it->second;
        _pointers.erase(it);
        EndPress(stale, RaycastAt(position));
    }
    GameObject* hit = RaycastAt(position);
    PointerEventData& pointer = _pointers[pointerId];
    pointer = PointerEventData{};
    pointer.pointerId = pointerId;
    pointer.position = pointer.pressPosition = position;
    pointer.rawPointerPress = hit;
    pointer.eligibleForClick = true;

    // A press elsewhere than on the selected object lets go of the selection; a selectable
    // that takes the press selects itself.
    if (FindEventReceiver<ISelectHandler>(hit) != _selected.Get()) SetSelectedGameObject(nullptr);
    // The three receivers are looked up separately from one hit and may differ: a control may take
    // the press and the click while an object above it takes the drag.
    pointer.pointerPress = FindEventReceiver<IPointerDownHandler>(hit);
    pointer.pointerClick = FindEventReceiver<IPointerClickHandler>(hit);
    pointer.pointerDrag = FindEventReceiver<IDragHandler>(hit);
    PointerEventData copy = pointer;  // handlers may press or release other pointers
    ExecuteEvent<IPointerDownHandler>(copy.pointerPress.Get(), [&copy](IPointerDownHandler& h) { h.OnPointerDown(copy); });
}

void EventSystem::PointerMove(int pointerId, Vector2 position) {
    auto it = _pointers.find(pointerId);
    if (it == _pointers.end()) return;
    PointerEventData& pointer = it->second;
    // Must come before the position is overwritten, as it is measured from the last one.
    pointer.delta = position - pointer.position;
    pointer.position = position;
    GameObject* drag = pointer.pointerDrag.Get();
    if (!drag) return;
    if (!pointer.dragging) {
        // Measured from the press point, so small moves add up. With a threshold of 10 and a press
        // at (100, 100), a move to (106, 100) is 6 away and waits; a move on to (106, 108) is 10
        // away and starts the drag.
        if (Vector2::Distance(position, pointer.pressPosition) < _dragThreshold) return;
        // Set before the copy, so OnBeginDrag sees a pointer that is dragging. The same move then
        // goes on to send OnDrag as well.
        pointer.dragging = true;
        // When one object takes both clicks and drags, a release over it still clicks after a
        // drag.
        if (pointer.pointerClick.Get() != drag) pointer.eligibleForClick = false;
        PointerEventData copy = pointer;
        ExecuteEvent<IBeginDragHandler>(drag, [&copy](IBeginDragHandler& h) { h.OnBeginDrag(copy); });
    }
    PointerEventData copy = pointer;
    ExecuteEvent<IDragHandler>(drag, [&copy](IDragHandler& h) { h.OnDrag(copy); });
}

void EventSystem::PointerUp(int pointerId, Vector2 position) {
    auto it = _pointers.find(pointerId);
    if (it == _pointers.end()) return;
    // Copied and erased before the handlers run: IsPointerPressed is already false in OnPointerUp,
    // and a handler may press the same id again.
    PointerEventData pointer = it->second;
    _pointers.erase(it);
    pointer.delta = position - pointer.position;
    pointer.position = position;
    EndPress(pointer, RaycastAt(position));
}

void EventSystem::EndPress(PointerEventData& pointer, GameObject* releasedOver) {
    ExecuteEvent<IPointerUpHandler>(pointer.pointerPress.Get(), [&pointer](IPointerUpHandler& h) { h.OnPointerUp(pointer); });
    GameObject* click = pointer.pointerClick.Get();
    // Compares receivers, not the objects hit, so pressing one child of a button and releasing
    // over another is still a click on the button.
    if (pointer.eligibleForClick && click && FindEventReceiver<IPointerClickHandler>(releasedOver) == click)
        ExecuteEvent<IPointerClickHandler>(click, [&pointer](IPointerClickHandler& h) { h.OnPointerClick(pointer); });
    if (pointer.dragging)
        ExecuteEvent<IEndDragHandler>(pointer.pointerDrag.Get(), [&pointer](IEndDragHandler& h) { h.OnEndDrag(pointer); });
}

namespace {
Selectable* NavigationTarget(GameObject* object) {
    auto* selectable = object && object->ActiveInHierarchy() ? object->GetComponent<Selectable>() : nullptr;
    return selectable && selectable->IsNavigationTarget() ? selectable : nullptr;
}
}  // namespace

// A selected object that navigation can no longer reach (its panel closed, or a dialog opened
// over it) counts as none: the first-selected object takes its place, or, when navigation
// cannot reach that either, the first control of the modal group that holds navigation.
bool EventSystem::SelectFirstWhenNoneIs() {
    if (NavigationTarget(_selected.Get())) return false;
    GameObject* first = NavigationTarget(_firstSelected.Get()) ? _firstSelected.Get() : nullptr;
    if (!first)
        if (GameObject* scope = CanvasGroup::ModalScope())
            if (Selectable* inScope = Selectable::FirstNavigationTarget(scope)) first = &inScope->gameObject();
    // False means either that the selection can be reached or that nothing was found to select,
    // which is why Submit tests the target again.
    if (!first) return false;
    SetSelectedGameObject(first);
    return true;
}

bool EventSystem::TakeSelectionMadeByThisInput() {
    const InputSystem* input = InputSystem::Instance();
    if (!input || _selectedInInputUpdate != input->UpdateCount()) return false;
    // Used up here, so a second move in the same update gets through to OnMove.
    _selectedInInputUpdate = -1;
    return true;
}

void EventSystem::Move(MoveDirection direction) {
    // The two calls act as well as test, and their order matters: the first may select an object,
    // the second uses up the stamp. When either returns true, the move has been spent on showing
    // the selection.
    if (direction == MoveDirection::None || SelectFirstWhenNoneIs() || TakeSelectionMadeByThisInput()) return;
    ExecuteEvent<IMoveHandler>(_selected.Get(), [direction](IMoveHandler& h) { h.OnMove(direction); });
}

// Only to a control navigation can reach: never to one under a closed panel or behind a dialog.
void EventSystem::Submit() {
    SelectFirstWhenNoneIs();
    if (NavigationTarget(_selected.Get()))
        ExecuteEvent<ISubmitHandler>(_selected.Get(), [](ISubmitHandler& h) { h.OnSubmit(); });
}

// Unlike a move or a submit, this neither selects a first object nor asks whether navigation can
// reach the selected one.
void EventSystem::Cancel() { ExecuteEvent<ICancelHandler>(_selected.Get(), [](ICancelHandler& h) { h.OnCancel(); }); }

void EventSystem::ProcessInput() {
    if (_input) _input->Process();
}

}  // namespace engine
