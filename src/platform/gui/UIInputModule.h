#pragma once

#include "platform/core/Math.h"
#include "platform/gui/PointerEventData.h"

#include <memory>
#include <vector>

namespace engine {

class EventSystem;
class Finger;
class InputAction;
class InputActionAsset;

// Turns input into event-system calls. Its own "UI" action set: Navigate (gamepad sticks and
// dpad, joystick, arrow keys and W A S D), Submit (any Submit control: Enter, the south button,
// and Space), Cancel (any Cancel control: Escape, the east button), Point and Click (the mouse).
// Each finger of a touchscreen is a pointer of its own. Events are kept, in the order the input
// update reported them, while its event system is the current one, and handed to it by Process. A held navigation direction repeats after
// `RepeatDelay` every `RepeatInterval`, on real time, so menus work while the game is paused.
class UIInputModule {
public:
    static constexpr int MousePointerId = -1;
    static constexpr float RepeatDelay = 0.5f;
    static constexpr float RepeatInterval = 0.1f;

    explicit UIInputModule(EventSystem& owner);
    ~UIInputModule();
    UIInputModule(const UIInputModule&) = delete;
    UIInputModule& operator=(const UIInputModule&) = delete;

    void Enable();
    void Disable();
    void Process();

private:
    enum class Kind { PointerDown, PointerMove, PointerUp, Navigate, Submit, Cancel };
    struct Queued {
        Kind kind;
        int pointerId = 0;
        Vector2 value;
    };
    void Queue(Kind kind, int pointerId, Vector2 value);
    void OnFinger(Finger& finger, Kind kind);
    void Navigate(MoveDirection direction);

    EventSystem& _owner;
    std::unique_ptr<InputActionAsset> _asset;
    InputAction* _navigate;
    InputAction* _point;
    std::vector<Queued> _queue;
    std::vector<Queued> _processing;  // Process's, kept for its capacity
    Vector2 _mousePosition;
    bool _enabled = false;
    MoveDirection _held = MoveDirection::None;
    float _nextRepeat = 0;
    std::vector<int> _tokens;  // finger handlers
};

}  // namespace engine
