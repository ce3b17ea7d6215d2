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
// goes to the selected object; with nothing selected it does nothing. Input reaches it through
// its UIInputModule while it is enabled; tests may call the pointer and navigation operations.
class EventSystem final : public Component {
public:
    EventSystem();
    ~EventSystem() override;

    static EventSystem* Current();

    GameObject* CurrentSelectedGameObject() const { return _selected.Get(); }
    // Deselects the old object and selects the new one (null clears); selecting the selected
    // object again does nothing.
    void SetSelectedGameObject(GameObject* selected);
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

    Ref<GameObject> _firstSelected;
    float _dragThreshold = 10;
    Ref<GameObject> _selected;
    bool _selecting = false;
    std::map<int, PointerEventData> _pointers;  // pressed pointers
    std::unique_ptr<UIInputModule> _input;
};

}  // namespace engine
