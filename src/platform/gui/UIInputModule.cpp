/*
 * Turns input actions and finger events into calls on the owning EventSystem. The listeners set up
 * in the constructor and in Enable only append to a queue, and Process later delivers its entries
 * in order and then repeats a direction that is still held. Enable and Disable switch the actions
 * and the finger listeners together, and input is queued only while the owner is the current event
 * system.
 */
#include "platform/gui/UIInputModule.h"

#include "platform/core/Time.h"
#include "platform/gui/EventSystem.h"
#include "platform/input/Finger.h"
#include "platform/input/InputActionAsset.h"
#include "platform/input/InputSystem.h"
#include "platform/input/Mouse.h"

#include <cmath>

namespace engine {

namespace {
// The constructor finds these actions by map and name, as in UI/Navigate, so renaming one here
// means changing its lookup too.
constexpr const char* Actions = R"({
  "version": 1,
  "name": "EventSystemInput",
  "maps": [{
    "name": "UI",
    "actions": [
      {"name": "Navigate", "type": "Value", "expectedControlType": "Vector2"},
      {"name": "Submit", "type": "Button"},
      {"name": "Cancel", "type": "Button"},
      {"name": "Point", "type": "PassThrough", "expectedControlType": "Vector2", "initialStateCheck": true},
      {"name": "Click", "type": "Button"}
    ],
    "bindings": [
      {"path": "<Gamepad>/leftStick", "action": "Navigate"},
      {"path": "<Gamepad>/dpad", "action": "Navigate"},
      {"path": "<Joystick>/stick", "action": "Navigate"},
      {"name": "Keyboard", "path": "2DVector", "action": "Navigate", "isComposite": true},
      {"name": "up", "path": "<Keyboard>/upArrow", "action": "Navigate", "isPartOfComposite": true},
      {"name": "up", "path": "<Keyboard>/w", "action": "Navigate", "isPartOfComposite": true},
      {"name": "down", "path": "<Keyboard>/downArrow", "action": "Navigate", "isPartOfComposite": true},
      {"name": "down", "path": "<Keyboard>/s", "action": "Navigate", "isPartOfComposite": true},
      {"name": "left", "path": "<Keyboard>/leftArrow", "action": "Navigate", "isPartOfComposite": true},
      {"name": "left", "path": "<Keyboard>/a", "action": "Navigate", "isPartOfComposite": true},
      {"name": "right", "path": "<Keyboard>/rightArrow", "action": "Navigate", "isPartOfComposite": true},
      {"name": "right", "path": "<Keyboard>/d", "action": "Navigate", "isPartOfComposite": true},
      {"path": "*/{Submit}", "action": "Submit"},
      {"path": "<Keyboard>/space", "action": "Submit"},
      {"path": "*/{Cancel}", "action": "Cancel"},
      {"path": "<Mouse>/position", "action": "Point"},
      {"path": "<Mouse>/leftButton", "action": "Click"}
    ]
  }]
})";

// The dominant axis of a navigation value, past half way.
MoveDirection DirectionOf(Vector2 v) {
    // The larger axis has to reach 0.5: (0.4, 0.4) is None and (0.3, -0.8) is Down. Equal axes
    // count as vertical, so (0.7, 0.7) is Up.
    if (std::max(std::fabs(v.x), std::fabs(v.y)) < 0.5f) return MoveDirection::None;
    if (std::fabs(v.x) > std::fabs(v.y)) return v.x < 0 ? MoveDirection::Left : MoveDirection::Right;
    return v.y < 0 ? MoveDirection::Down : MoveDirection::Up;
}
}  // namespace

UIInputModule::UIInputModule(EventSystem& owner) : _owner(owner), _asset(InputActionAsset::FromJson(Actions)) {
    _navigate = _asset->FindAction("UI/Navigate", true);
    _point = _asset->FindAction("UI/Point", true);
    auto queueNavigate = [this](const InputAction::CallbackContext& c) { Queue(Kind::Navigate, 0, c.ReadValue<Vector2>()); };
    _navigate->Performed.AddListener(queueNavigate);
    // The release has to be queued too: a value near zero becomes None in Navigate, which ends the
    // repeat.
    _navigate->Canceled.AddListener(queueNavigate);
    _asset->FindAction("UI/Submit", true)->Performed.AddListener([this](const InputAction::CallbackContext&) { Queue(Kind::Submit, 0, {}); });
    _asset->FindAction("UI/Cancel", true)->Performed.AddListener([this](const InputAction::CallbackContext&) { Queue(Kind::Cancel, 0, {}); });
    _point->Performed.AddListener([this](const InputAction::CallbackContext& c) {
        _mousePosition = c.ReadValue<Vector2>();
        Queue(Kind::PointerMove, MousePointerId, _mousePosition);
    });
    // A press is where the mouse is as the button changes (one platform event may move and press it).
    auto mouseAt = [this](const InputAction::CallbackContext& c) {
        // When the device is not a Mouse the cast gives null, and the last known position is used
        // instead.
        if (auto* mouse = dynamic_cast<Mouse*>(c.Device())) _mousePosition = mouse->Position().ReadVector2();
        return _mousePosition;
    };
    InputAction* click = _asset->FindAction("UI/Click", true);
    click->Performed.AddListener([this, mouseAt](const InputAction::CallbackContext& c) { Queue(Kind::PointerDown, MousePointerId, mouseAt(c)); });
    click->Canceled.AddListener([this, mouseAt](const InputAction::CallbackContext& c) { Queue(Kind::PointerUp, MousePointerId, mouseAt(c)); });
}

// The finger listeners capture `this`, so they must be removed before the object goes.
UIInputModule::~UIInputModule() { Disable(); }

void UIInputModule::Enable() {
    if (_enabled) return;
    _enabled = true;
    // Events left over from an earlier spell are dropped, and with no direction held the first one
    // after enabling counts as new.
    _queue.clear();
    _held = MoveDirection::None;
    _asset->Enable();
    if (InputSystem* input = InputSystem::Instance()) {
        input->EnableFingerEvents();
        // The tokens are kept in the order down, move, up, which Disable relies on to remove each
        // from its own event.
        _tokens = {input->OnFingerDown.AddListener([this](Finger& f) { OnFinger(f, Kind::PointerDown); }),
                   input->OnFingerMove.AddListener([this](Finger& f) { OnFinger(f, Kind::PointerMove); }),
                   input->OnFingerUp.AddListener([this](Finger& f) { OnFinger(f, Kind::PointerUp); })};
    }
}

void UIInputModule::Disable() {
    if (!_enabled) return;
    _enabled = false;
    _asset->Disable();
    // Three tokens mean that Enable found an input system and turned finger events on, so they are
    // turned off only to match that call.
    if (InputSystem* input = InputSystem::Instance(); input && _tokens.size() == 3) {
        input->DisableFingerEvents();
        input->OnFingerDown.RemoveListener(_tokens[0]);
        input->OnFingerMove.RemoveListener(_tokens[1]);
        input->OnFingerUp.RemoveListener(_tokens[2]);
    }
    _tokens.clear();
}

void UIInputModule::Queue(Kind kind, int pointerId, Vector2 value) {
    // Input that arrives while another event system is current is dropped, not kept for later.
    if (EventSystem::Current() == &_owner) _queue.push_back({kind, pointerId, value});
}

// The finger's index serves as the pointer id, which lets the event system tell several touches
// apart.
void UIInputModule::OnFinger(Finger& finger, Kind kind) { Queue(kind, finger.Index(), finger.ScreenPosition()); }

void UIInputModule::Navigate(MoveDirection direction) {
    // A stick reports many values within one direction: (0.9, 0) and then (0.8, 0.1) are both
    // Right, and the second must not move again or restart the delay. A change to None does pass,
    // so the owner receives that as a move as well.
    if (direction == _held) return;
    _held = direction;
    _nextRepeat = Time::UnscaledTime() + RepeatDelay;
    _owner.Move(direction);
}

void UIInputModule::Process() {
    EventSystem& events = _owner;
    // Handlers may enable or disable the event system, which clears the queue: work on the
    // events taken out of it, in a buffer kept for its capacity.
    _processing.swap(_queue);
    for (const Queued& q : _processing) {
        switch (q.kind) {
            case Kind::PointerDown: events.PointerDown(q.pointerId, q.value); break;
            case Kind::PointerMove: events.PointerMove(q.pointerId, q.value); break;
            case Kind::PointerUp: events.PointerUp(q.pointerId, q.value); break;
            case Kind::Navigate: Navigate(DirectionOf(q.value)); break;
            case Kind::Submit: events.Submit(); break;
            case Kind::Cancel: events.Cancel(); break;
        }
    }
    _processing.clear();
    // Tested after the loop, so a release or a turn in this batch takes effect before any repeat.
    if (_held != MoveDirection::None && Time::UnscaledTime() >= _nextRepeat) {
        // Counts from the time the repeat was due, not from now, so late calls do not slow the
        // rhythm. With an interval of 0.1, a repeat due at 10.0 and handled at 10.03 is next due
        // at 10.1. One call makes at most one repeat.
        _nextRepeat += RepeatInterval;
        events.Move(_held);
    }
}

}  // namespace engine
