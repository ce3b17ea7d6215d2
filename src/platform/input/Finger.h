#pragma once

#include "platform/core/Math.h"

namespace engine {

class InputControl;
class Touchscreen;

// One touch slot of a touchscreen: the same Finger stands for every touch in that slot,
// from touch-down to lift, so fingers compare by address.
class Finger {
public:
    Finger(Touchscreen& screen, int index, InputControl& press, InputControl& position)
        : _screen(&screen), _index(index), _press(&press), _position(&position) {}
    Finger(const Finger&) = delete;
    Finger& operator=(const Finger&) = delete;

    Touchscreen& Screen() const { return *_screen; }
    int Index() const { return _index; }
    // Screen pixels from the lower-left corner, y up.
    Vector2 ScreenPosition() const;
    bool IsActive() const;

private:
    friend class InputSystem;
    Touchscreen* _screen;
    int _index;
    InputControl* _press;
    InputControl* _position;
    bool _wasActive = false;   // as last reported
    Vector2 _lastPosition;
};

}  // namespace engine
