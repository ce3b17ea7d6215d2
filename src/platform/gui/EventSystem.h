#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/gui/PointerEventData.h"

#include <map>
#include <memory>

namespace engine {

class UIInputModule;

// Routes pointer and navigation input to the UI and keeps the selected object. One lives in
// each scene with UI; the last one enabled is current.
//
// Pointers (screen pixels, origin lower-left): a press goes to the topmost pointer target
// under it (see Canvas), to the first object at or above it that takes pointer-downs (or, when
// none does, clicks); the press selects the selectable it hit, or clears the selection when it
// hit none. The release goes to the same receiver wherever the pointer is, and is a click when
// the pointer is still over the receiver of clicks it went down on. A pressed pointer that moves
// `DragThreshold` pixels starts a drag of the first object at or above the hit that takes drags.
//
// Navigation (Navigate, Submit and Cancel of its input module's "UI" actions, or direct calls)
// goes to the selected object. With nothing selected that navigation can reach (or a selected
// object whose panel has closed or that a dialog covers: Selectable::IsNavigationTarget), a
// move or a submit first selects the first-selected object when navigation reaches it, else the
// first control of the modal group that holds navigation (CanvasGroup): a move then stops
// there, so the press shows where navigation starts; a submit goes on to it. A move that finds the selection just made by a handler of the
// same input (a screen answering a first navigation press by selecting its default) also only
// shows it.
// Input reaches it through its UIInputModule while it is enabled; tests may call the pointer
// and navigation operations.
class EventSystem final : public Component {
public:
    EventSystem();
    ~EventSystem() override;

    static EventSystem* Current();

    GameObject* CurrentSelectedGameObject() const { return _selected.Get(); }
    // Deselects the old object and selects the new one (null clears); selecting the selected
    // object again does nothing.
    void SetSelectedGameObject(GameObject* selected);
    // Selected before the first frame and whenever navigation finds nothing selected. Screens
    // that hide the selection until keys or a gamepad are used name their default control here.
    GameObject* FirstSelectedGameObject() const { return _firstSelected.Get(); }
    void SetFirstSelectedGameObject(GameObject* first) { _firstSelected = first; }
    float DragThreshold() const { return _dragThreshold; }
    void SetDragThreshold(float pixels) { _dragThreshold = pixels; }

    void PointerDown(int pointerId, Vector2 position);
    void PointerMove(int pointerId, Vector2 position);
    void PointerUp(int pointerId, Vector2 position);
    bool IsPointerPressed(int pointerId) const { return _pointers.contains(pointerId); }

    void Move(MoveDirection direction);
    void Submit();
    void Cancel();

    // The input module's events since the last frame (called by the UI system after layout).
    void ProcessInput();

    void Describe(Fields& f) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnDestroy() override;

private:
    void EndPress(PointerEventData& pointer, GameObject* releasedOver);
    // True when it selected the first-selected object.
    bool SelectFirstWhenNoneIs();
    // True once when the selection was made by an input handler in this frame's input update.
    bool TakeSelectionMadeByThisInput();

    Ref<GameObject> _firstSelected;
    float _dragThreshold = 10;
    Ref<GameObject> _selected;
    bool _selecting = false;
    int _selectedInInputUpdate = -1;
    std::map<int, PointerEventData> _pointers;  // pressed pointers
    std::unique_ptr<UIInputModule> _input;
};

}  // namespace engine
