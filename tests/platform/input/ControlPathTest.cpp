/*
 * Checks how control path text is parsed and which controls it finds on a fixed set of five
 * devices. A path is parsed once and then resolved against each device in turn, and the helper
 * turns the controls it finds into text that can be compared. The order of the results counts,
 * because the comparisons are exact. Text that cannot be parsed throws on construction, while a
 * well-formed path that matches nothing gives an empty list.
 */
#include "platform/input/ControlPath.h"

#include "support/VirtualInput.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace engine {
namespace {

using test::VirtualInput;

// Control paths below their device ("leftStick/up"), for readable expectations.
std::vector<std::string> Resolve(const std::string& path) {
    std::vector<InputControl*> found;
    const ControlPath p(path);
    for (InputDevice* d : InputSystem::Instance()->Devices()) p.Resolve(*d, found);
    std::vector<std::string> out;
    for (InputControl* c : found) {
        std::string name = c->Device().Layout() + ":" + c->Name();
        // Walks from the control up to the root and inserts each ancestor right after the colon,
        // which leaves the outermost name first: "Gamepad:up" becomes "Gamepad:rightStick/up".
        for (InputControl* p = c->Parent(); p; p = p->Parent()) name.insert(name.find(':') + 1, p->Name() + "/");
        out.push_back(name);
    }
    return out;
}

// Members are initialised in declaration order, so the world exists before the first device is
// added, and the expected lists rely on the order of the devices.
class ControlPathTest : public ::testing::Test {
protected:
    test::World world;
    Keyboard& keyboard = VirtualInput::AddKeyboard();
    Mouse& mouse = VirtualInput::AddMouse();
    Gamepad& pad = VirtualInput::AddGamepad();
    Touchscreen& screen = VirtualInput::AddTouchscreen();
    Joystick& joystick = VirtualInput::AddJoystick();
};

TEST_F(ControlPathTest, ResolvesNamesUsagesCharactersAndWildcards) {
    using V = std::vector<std::string>;
    struct Case {
        const char* path;
        V expected;
    };
    // An asterisk may also stand for no characters at all: "touch1*" finds touch1, and no other of
    // the ten touches starts that way.
    const Case cases[] = {
        {"<Gamepad>/leftStick", {"Gamepad:leftStick"}},
        {"<Gamepad>/rightStick/up", {"Gamepad:rightStick/up"}},
        {"<Gamepad>/dpad/down", {"Gamepad:dpad/down"}},
        {"<gamepad>/BUTTONSOUTH", {"Gamepad:buttonSouth"}},
        {"*/{Submit}", {"Keyboard:enter", "Gamepad:buttonSouth", "Joystick:trigger"}},
        {"*/{Cancel}", {"Keyboard:escape", "Gamepad:buttonEast"}},
        {"*/{Back}", {"Keyboard:escape", "Gamepad:buttonEast"}},
        {"<Keyboard>/#(F)", {"Keyboard:f"}},
        {"<Keyboard>/#(f)", {"Keyboard:f"}},
        {"<Keyboard>/#(4)", {"Keyboard:4"}},  // the digit key, not numpad 4
        {"<Keyboard>/#(=)", {"Keyboard:equals"}},
        {"<Keyboard>/#(-)", {"Keyboard:minus"}},
        {"<Keyboard>/1", {"Keyboard:1"}},
        {"<Keyboard>/numpad8", {"Keyboard:numpad8"}},
        {"<Mouse>/position", {"Mouse:position"}},
        {"<Pointer>/position", {"Mouse:position"}},
        {"<Joystick>/stick/left", {"Joystick:stick/left"}},
        {"<Touchscreen>/touch*/Press",
         {"Touchscreen:touch0/press", "Touchscreen:touch1/press", "Touchscreen:touch2/press", "Touchscreen:touch3/press",
          "Touchscreen:touch4/press", "Touchscreen:touch5/press", "Touchscreen:touch6/press", "Touchscreen:touch7/press",
          "Touchscreen:touch8/press", "Touchscreen:touch9/press"}},
        {"<Touchscreen>/touch1*/position", {"Touchscreen:touch1/position"}},
        // Kinds of device this platform does not have, and a usage no touchscreen control carries.
        {"<XRController>/{Primary2DAxis}", {}},
        {"<Pen>/tip", {}},
        {"<Touchscreen>/{Back}", {}},
        {"<Gamepad>/noSuchControl", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(Resolve(c.path), c.expected) << c.path;
}

TEST_F(ControlPathTest, CharacterKeysFollowTheKeyboardLayout) {
    // On a French layout the key in the US "q" position types "a", and "a" types "q".
    keyboard.SetKeyDisplayName(Key::Q, "A");
    keyboard.SetKeyDisplayName(Key::A, "Q");
    // Sent after both names have changed, so the swap is announced as a whole and not halfway,
    // when two keys would both read "A".
    VirtualInput::System().DeviceConfigurationChanged(keyboard);
    EXPECT_EQ(Resolve("<Keyboard>/#(A)"), std::vector<std::string>{"Keyboard:q"});
    EXPECT_EQ(Resolve("<Keyboard>/a"), std::vector<std::string>{"Keyboard:a"});  // names stay physical
}

// Uses neither world nor device, since a path is parsed without looking at any control.
TEST(ControlPath, RejectsMalformedPaths) {
    for (const char* path : {"", "Gamepad/leftStick", "<Gamepad", "<>/x", "<Gamepad>leftStick", "<Gamepad>//x",
                             "*/{Submit", "<Keyboard>/#(", "<Keyboard>/#()", "<Keyboard>/#(F"})
        EXPECT_THROW(ControlPath{path}, std::invalid_argument) << path;
    // The character between the parentheses may be a closing parenthesis or a slash, so neither
    // ends the component early there.
    for (const char* path : {"<Keyboard>/#())", "<Keyboard>/#(/)", "*/{Back}", "<Touchscreen>/touch*/press"})
        EXPECT_NO_THROW(ControlPath{path}) << path;
}

}  // namespace
}  // namespace engine
