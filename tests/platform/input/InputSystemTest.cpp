/*
 * Checks the flag that tells whether the keyboard is currently working the menus. Navigation keys
 * switch it on, and presses of the mouse or the touchscreen switch it off. It keeps its value
 * across other input and across releases, and it is already up to date when an action's callback
 * runs.
 */
#include "platform/input/InputActionAsset.h"
#include "platform/input/InputSystem.h"
#include "support/VirtualInput.h"
#include "support/World.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

using test::VirtualInput;

TEST(InputSystem, NavigationKeysMakeTheKeyboardWorkMenusUntilAPointerPresses) {
    test::World world;
    Keyboard& keyboard = VirtualInput::AddKeyboard();
    Mouse& mouse = VirtualInput::AddMouse();
    Touchscreen& touch = VirtualInput::AddTouchscreen();
    InputSystem& input = VirtualInput::System();
    EXPECT_FALSE(input.KeysNavigate());

    struct Case {
        std::string what;
        // Refers to the live control on the device, so the loop acts on the same object that the
        // input system watches.
        InputControl& control;
        bool keysNavigate;
    };
    // The rows run in order and build on each other. Moving the mouse expects true only because
    // the down arrow has set it before, and each pointer press follows a row that left the flag
    // on.
    const Case cases[] = {
        {"a key that works no menu", keyboard.KeyControl(Key::Q), false},
        {"down arrow", keyboard.KeyControl(Key::DownArrow), true},
        {"the mouse moving", mouse.Position(), true},
        {"a mouse click", mouse.LeftButton(), false},
        {"Enter", keyboard.KeyControl(Key::Enter), true},
        {"a touch", touch.TouchPress(0), false},
        {"S", keyboard.KeyControl(Key::S), true},
        {"right mouse button", mouse.RightButton(), false},
        {"Escape", keyboard.KeyControl(Key::Escape), true},
    };
    for (const Case& c : cases) {
        // A position needs a value to move to, while the other controls are simply pressed.
        if (c.control.Type() == ControlType::Vector2) VirtualInput::Move(c.control, {40, 30});
        else VirtualInput::Press(c.control);
        world.Step();
        EXPECT_EQ(input.KeysNavigate(), c.keysNavigate) << c.what;
        // Only buttons have something to release. The second check shows that letting go does not
        // change the flag in either direction.
        if (c.control.Type() == ControlType::Button) VirtualInput::Release(c.control);
        world.Step();
        EXPECT_EQ(input.KeysNavigate(), c.keysNavigate) << c.what << ", released";
    }
}

TEST(InputSystem, AnActionHandlerSeesTheKeyboardNavigatingOnTheFirstKeyPress) {
    test::World world;
    Keyboard& keyboard = VirtualInput::AddKeyboard();
    auto asset = InputActionAsset::FromJson(R"({"maps": [{"name": "UI",
        "actions": [{"name": "Submit", "type": "Button"}],
        "bindings": [{"path": "<Keyboard>/enter", "action": "Submit"}]}]})");
    bool navigatingWhenSubmitted = false;
    // The flag is read inside the callback, because a check after the hold could not tell whether
    // it was set before or after the action was performed.
    asset->FindAction("UI/Submit", true)->Performed.AddListener(
        [&](const InputAction::CallbackContext&) { navigatingWhenSubmitted = VirtualInput::System().KeysNavigate(); });
    asset->Enable();
    VirtualInput::Hold(world, keyboard.KeyControl(Key::Enter), 1);
    EXPECT_TRUE(navigatingWhenSubmitted);
}

}  // namespace
}  // namespace engine
