/*
 * Feeds SDL events to the back end and checks the values that arrive on the engine's keyboard,
 * mouse, touchscreen and gamepad. Keyboard, mouse and finger events are made by hand and
 * dispatched directly, while the controller goes through SDL's own queue by way of a pump.
 * Dispatched events change control values only when the input system updates, so the tests call
 * that update before they read. Connecting and removing a controller takes effect during the pump
 * itself.
 */
#include "platform/input/SdlInputSource.h"

#include "platform/app/Screen.h"
#include "platform/core/PlatformEvents.h"
#include "support/VirtualInput.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace engine {
namespace {

// The SDL back end on a headless engine: synthetic SDL events, and SDL's own virtual
// joystick standing in for a plugged-in game controller.
class SdlInputSourceTest : public ::testing::Test {
protected:
    test::World world;
    InputSystem& input = *InputSystem::Instance();
    // Built after the input system it feeds and before the two references below, which dereference
    // the current keyboard and mouse. The fixture adds neither device itself, so they have to be
    // there once the source exists.
    SdlInputSource source{input};
    Keyboard& keyboard = *Keyboard::Current();
    Mouse& mouse = *Mouse::Current();

    // Fixes the size that the expected pixel positions of the mouse and the fingers are worked out
    // from.
    void SetUp() override { Screen::SetSize(1280, 720); }

    // Bypasses SDL's queue, so the event has been handled when this returns.
    static void Send(SDL_Event e) { PlatformEvents::Dispatch(e); }
    static void Keystroke(SDL_Scancode code, bool down, bool repeat = false) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.keysym.scancode = code;
        e.key.repeat = repeat ? 1 : 0;
        Send(e);
    }
    // The coordinates are fractions of the window from 0 to 1, with y counted from the top as SDL
    // does.
    static void Finger(Uint32 type, SDL_TouchID screen, SDL_FingerID finger, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = screen;
        e.tfinger.fingerId = finger;
        e.tfinger.x = x;
        e.tfinger.y = y;
        Send(e);
    }
    // What the platform pump does each frame.
    static void Pump() {
        // Lets SDL read the controllers first, so that changes made to the virtual joystick are in
        // the queue when the loop empties it.
        SDL_GameControllerUpdate();
        SDL_Event e;
        while (SDL_PollEvent(&e)) PlatformEvents::Dispatch(e);
    }
};

TEST_F(SdlInputSourceTest, KeysPressAndReleaseByPositionIgnoringRepeats) {
    Keystroke(SDL_SCANCODE_W, true);
    Keystroke(SDL_SCANCODE_KP_8, true);
    input.Update();
    EXPECT_TRUE(keyboard.KeyControl(Key::W).IsPressed());
    EXPECT_TRUE(keyboard.KeyControl(Key::Numpad8).IsPressed());
    Keystroke(SDL_SCANCODE_W, false);
    // Comes after the key was released. If repeats counted as presses, W would be down again in
    // the check below.
    Keystroke(SDL_SCANCODE_W, true, /*repeat*/ true);
    input.Update();
    EXPECT_FALSE(keyboard.KeyControl(Key::W).IsPressed());
    // On the US layout the digit and character keys keep their characters.
    EXPECT_EQ(keyboard.KeyControl(Key::F).DisplayName(), "F");
    EXPECT_EQ(keyboard.KeyControl(Key::Digit4).DisplayName(), "4");
    EXPECT_EQ(keyboard.KeyControl(Key::Numpad4).DisplayName(), "Num 4");
}

TEST_F(SdlInputSourceTest, MouseReportsScreenPixelsFromTheBottomAndNotchesOfScroll) {
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 10;
    motion.motion.y = 20;
    Send(motion);
    SDL_Event button{};
    button.type = SDL_MOUSEBUTTONDOWN;
    button.button.button = SDL_BUTTON_LEFT;
    button.button.x = 10;
    button.button.y = 20;
    Send(button);
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.preciseY = 1;
    Send(wheel);
    Send(wheel);
    // A copy of the first motion with another x. Were it not ignored, the position would end at
    // 500 and not at 10.
    SDL_Event fromTouch = motion;
    fromTouch.motion.which = SDL_TOUCH_MOUSEID;  // touch shows up as a touchscreen, not twice
    fromTouch.motion.x = 500;
    Send(fromTouch);
    source.BeforeUpdate();
    input.Update();
    // SDL counts y from the top and the engine from the bottom, so row 20 of 720 becomes 720 - 1 -
    // 20 = 699.
    EXPECT_EQ(mouse.Position().ReadVector2(), (Vector2{10, 699}));
    EXPECT_TRUE(mouse.LeftButton().IsPressed());
    // The two wheel events of one notch add up within the update, and the next update starts again
    // from zero.
    EXPECT_EQ(mouse.Scroll().ReadVector2(), (Vector2{0, 2}));
    input.Update();
    EXPECT_EQ(mouse.Scroll().ReadVector2(), Vector2{});
}

TEST_F(SdlInputSourceTest, FingersTakeTheFirstFreeSlot) {
    Finger(SDL_FINGERDOWN, 5, 77, 0.5f, 0.25f);
    Finger(SDL_FINGERDOWN, 5, 78, 0.1f, 0.1f);
    // Finger 77 had slot 0 and 78 has slot 1. Lifting 77 frees slot 0, which finger 79 then takes
    // while 78 stays where it is.
    Finger(SDL_FINGERUP, 5, 77, 0.5f, 0.25f);
    Finger(SDL_FINGERDOWN, 5, 79, 0.25f, 0.5f);
    Finger(SDL_FINGERDOWN, SDL_MOUSE_TOUCHID, 1, 0.9f, 0.9f);  // the mouse posing as a finger
    input.Update();
    Touchscreen* screen = Touchscreen::Current();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->TouchPress(0).IsPressed());
    // This is finger 79: 0.25 * 1280 = 320 across, and (1 - 0.5) * 720 = 360 from the bottom.
    EXPECT_EQ(screen->TouchPosition(0).ReadVector2(), (Vector2{320, 360}));
    EXPECT_TRUE(screen->TouchPress(1).IsPressed());
    // An unused slot 2 shows that the finger made from the mouse was dropped.
    EXPECT_FALSE(screen->TouchPress(2).IsPressed());
    EXPECT_EQ(input.All<Touchscreen>().size(), 1u);
}

TEST_F(SdlInputSourceTest, GameControllerComesGoesAndReadsByButtonPosition) {
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.name = "Test Pad";
    const int index = SDL_JoystickAttachVirtualEx(&desc);
    ASSERT_GE(index, 0) << SDL_GetError();
    std::vector<InputDeviceChange> changes;
    // Attached before the first pump, since the pad is added during it.
    input.OnDeviceChange.AddListener([&](InputDevice&, InputDeviceChange c) { changes.push_back(c); });
    Pump();
    Gamepad* pad = Gamepad::Current();
    ASSERT_NE(pad, nullptr);
    EXPECT_EQ(pad->DisplayName(), "Test Pad");
    EXPECT_EQ(pad->FaceButtonDisplayName(FaceButton::South), "A");
    EXPECT_EQ(input.All<Joystick>().size(), 0u);  // not a second device

    // Attaching returns a device index, whereas an open joystick is looked up by its instance id,
    // so the index is converted first.
    SDL_Joystick* joystick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
    ASSERT_NE(joystick, nullptr);
    SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_A, 1);
    // SDL's vertical axis grows downwards, so the lowest value means fully up and is read as y =
    // 1.
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTY, -32767);  // pushed up
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
    Pump();
    input.Update();
    EXPECT_TRUE(pad->ButtonSouth().IsPressed());
    EXPECT_EQ(pad->LeftStick().ReadVector2(), (Vector2{0, 1}));
    EXPECT_FLOAT_EQ(pad->RightTrigger().ReadFloat(), 1);

    // About 0.09 of the full range, so the stick reads as exactly zero and not as a slight drift.
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTY, -3000);  // inside the dead zone
    Pump();
    input.Update();
    EXPECT_EQ(pad->LeftStick().ReadVector2(), Vector2{});

    SDL_JoystickDetachVirtual(index);
    Pump();
    // The pointer is still used after the removal: the pad reports that it is no longer added,
    // although it is no longer the current one.
    EXPECT_FALSE(pad->Added());
    EXPECT_EQ(Gamepad::Current(), nullptr);
    EXPECT_EQ(changes, (std::vector<InputDeviceChange>{InputDeviceChange::Added, InputDeviceChange::Removed}));
}

TEST(SdlInputSource, DeadZoneRemapsTheStickLength) {
    EXPECT_EQ(SdlInputSource::ApplyDeadZone(0.1f), 0);
    // The three values fit a straight line from 0 at 0.1 to 1 at 0.95: (0.525 - 0.1) / (0.95 -
    // 0.1) = 0.5. The output therefore starts from zero at the edge of the dead zone and does not
    // jump.
    EXPECT_FLOAT_EQ(SdlInputSource::ApplyDeadZone(0.525f), 0.5f);
    EXPECT_EQ(SdlInputSource::ApplyDeadZone(0.95f), 1);
}

}  // namespace
}  // namespace engine
