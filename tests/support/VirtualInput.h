#pragma once

#include "platform/input/Gamepad.h"
#include "platform/input/InputSystem.h"
#include "platform/input/Joystick.h"
#include "platform/input/Keyboard.h"
#include "platform/input/Mouse.h"
#include "platform/input/Touchscreen.h"
#include "support/World.h"

#include <string>

namespace engine::test {

// Virtual devices for tests and scripted play, on the running engine's input system.
// Every change is queued like a real device's and applies in the next frame's input
// update, where the actions report it: press, step, then look.
class VirtualInput {
public:
    static InputSystem& System() { return *InputSystem::Instance(); }

    static Keyboard& AddKeyboard() { return System().AddDevice<Keyboard>("Virtual Keyboard"); }
    static Mouse& AddMouse() { return System().AddDevice<Mouse>("Virtual Mouse"); }
    static Touchscreen& AddTouchscreen() { return System().AddDevice<Touchscreen>("Virtual Touchscreen"); }
    static Joystick& AddJoystick() { return System().AddDevice<Joystick>("Virtual Joystick"); }
    static Gamepad& AddGamepad(std::string name = "Virtual Gamepad",
                               Gamepad::FaceButtonNames names = Gamepad::FaceButtonNames::Xbox()) {
        return System().AddDevice<Gamepad>(std::move(name), std::move(names));
    }
    static void Remove(InputDevice& device) { System().RemoveDevice(device); }

    // Buttons, keys, triggers, dpad directions.
    static void Press(InputControl& control, float value = 1) { System().QueueValue(control, value); }
    static void Release(InputControl& control) { System().QueueValue(control, 0.0f); }
    static void Press(Keyboard& keyboard, Key key) { Press(keyboard.KeyControl(key)); }
    static void Release(Keyboard& keyboard, Key key) { Release(keyboard.KeyControl(key)); }
    // Sticks (-1..1, y up, dead zone already applied), pointer positions, scroll.
    static void Move(InputControl& control, Vector2 value) { System().QueueValue(control, value); }

    // A touch in slot `index`: down (or moved) at `position`, or lifted there.
    static void Touch(Touchscreen& screen, int index, Vector2 position, bool down = true) {
        System().QueueEvent(InputEvent(screen)
                                .Set(screen.TouchPress(index), down ? 1.0f : 0.0f)
                                .Set(screen.TouchPosition(index), position));
    }

    // Press, run `frames` frames, release, run one more frame so the release reports.
    static void Hold(World& world, InputControl& control, int frames) {
        Press(control);
        world.Step(frames);
        Release(control);
        world.Step();
    }
};

}  // namespace engine::test
