#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneChanges.h"
#include "platform/gui/EventHandlers.h"
#include "platform/gui/Graphic.h"

#include <vector>

namespace engine {


// A control that can be the event system's selected object and that keyboard and gamepad
// navigation moves between. Navigation: None (never reached by navigation), Horizontal or
// Vertical (moves only along that axis), Automatic (the next control in the direction, on
// screen, in the order the panel reads: see FindSelectable), Explicit (the SelectOn...
// references). A control is interactable while its own switch and every canvas group above it
// allow it; navigation and pointers skip the others, and navigation also skips the controls
// that do not show (a canvas group above them at alpha 0) and those outside the modal group
// that holds navigation (CanvasGroup::ModalScope). Its target graphic is tinted by its state.
class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public ISelectHandler,
                   public IDeselectHandler,
                   public IMoveHandler {
public:
    enum class NavigationMode { None, Horizontal, Vertical, Automatic, Explicit };

    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { SceneChanges::Set(_interactable, interactable); }
    // Its own switch and the canvas groups above it.
    bool IsInteractable() const;
    // Navigation can reach it now: active and enabled, open to navigation, interactable,
    // showing, and below the modal group that holds navigation, if one does.
    bool IsNavigationTarget() const;
    // The first navigation target in reading order (the top row, then its leftmost control)
    // below `root` (anywhere when null), or null.
    static Selectable* FirstNavigationTarget(const GameObject* root);

    NavigationMode Navigation() const { return _navigation; }
    void SetNavigation(NavigationMode mode) { _navigation = mode; }
    void SetExplicitNavigation(Selectable* up, Selectable* down, Selectable* left, Selectable* right);

    Graphic* TargetGraphic() const { return _targetGraphic.Get(); }
    void SetTargetGraphic(Graphic* graphic);

    // Makes this the event system's selected object.
    void Select();
    bool IsSelected() const { return _selected; }
    bool IsPressed() const { return _pressed; }

    // Where navigation in a direction goes from here; null for nowhere. Automatic navigation
    // reads the panel by rows: up and down go to the nearest row of controls ahead, to its
    // control nearest across (the leftmost of a tie), so a control off to the side in the next
    // row is not skipped for one further on; left and right go to the nearest control ahead in
    // the same row or, past its end, to the nearest column of controls wholly to that side.
    Selectable* FindSelectable(MoveDirection direction) const;

    void OnPointerDown(PointerEventData& pointer) override;
    void OnPointerUp(PointerEventData& pointer) override;
    void OnSelect() override;
    void OnDeselect() override;
    void OnMove(MoveDirection direction) override;

    // Every enabled selectable on an active object, in the order they were enabled.
    static const std::vector<Selectable*>& All();

    // Layout side: tints the target graphic for the current state.
    void RefreshTint(bool groupsAllowInteraction);

    void Describe(Fields& f) override;

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Selectable* FindAutomatic(Vector2 direction) const;

    bool _interactable = true;
    NavigationMode _navigation = NavigationMode::Automatic;
    Ref<Selectable> _selectOnUp, _selectOnDown, _selectOnLeft, _selectOnRight;
    Ref<Graphic> _targetGraphic;
    Color _normalColor = Color::White();
    Color _pressedColor{0.75f, 0.75f, 0.75f, 1};
    Color _selectedColor{0.75f, 0.88f, 1, 1};
    Color _disabledColor{0.75f, 0.75f, 0.75f, 0.5f};
    bool _selected = false;
    bool _pressed = false;
};

}  // namespace engine
