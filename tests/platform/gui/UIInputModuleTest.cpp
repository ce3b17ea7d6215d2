/*
 * Feeds keyboard, gamepad, mouse and touch values into the input system and checks what the UI
 * makes of them: the selected object, the clicks on two buttons and the cancels that reach a
 * probe. The tests queue raw control values and then step the world, so an expectation holds only
 * after the step that delivers its input. Devices are added through the input system once the
 * world exists, and the screen is built after the world so that it is also destroyed before it.
 */
#include "platform/core/Time.h"
#include "platform/gui/Button.h"
#include "platform/gui/EventSystem.h"
#include "platform/gui/UIInputModule.h"
#include "platform/input/Gamepad.h"
#include "platform/input/InputSystem.h"
#include "platform/input/Keyboard.h"
#include "platform/input/Mouse.h"
#include "platform/input/Touchscreen.h"
#include "support/UiKit.h"
#include "support/World.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

struct CancelProbe final : Component, ICancelHandler {
    int cancels = 0;
    void OnCancel() override { ++cancels; }
};

// Two buttons side by side; counts their clicks.
struct TwoButtons {
    test::UiKit ui;
    Button* left;
    Button* right;
    int leftClicks = 0, rightClicks = 0;
    // The listeners capture this, so a copy of the struct would still count its clicks into the
    // original.
    TwoButtons() {
        left = ui.Element("Left", nullptr, {-150, 0}, {200, 80}).AddComponent<Button>();
        right = ui.Element("Right", nullptr, {150, 0}, {200, 80}).AddComponent<Button>();
        left->OnClick().AddListener([this] { ++leftClicks; });
        right->OnClick().AddListener([this] { ++rightClicks; });
    }
    // Gives "none" when nothing is selected, so a failed navigation shows up as a text mismatch
    // and not as a null dereference.
    std::string Selected() {
        GameObject* s = ui.Events().CurrentSelectedGameObject();
        return s ? s->Name() : "none";
    }
};

TEST(UIInputModule, HeldKeysNavigateOnceThenRepeatOnRealTime) {
    test::World world;
    TwoButtons screen;
    // A third button further right, so that repeats have somewhere to go.
    screen.ui.Element("Far", nullptr, {450, 0}, {200, 80}).AddComponent<Button>();
    auto& input = *InputSystem::Instance();
    auto& keyboard = input.AddDevice<Keyboard>();
    Time::SetTimeScale(0);  // a paused game still navigates its menus
    screen.left->Select();

    input.QueueValue(keyboard.KeyControl(Key::RightArrow), 1);
    world.Step();
    EXPECT_EQ(screen.Selected(), "Right");
    // Less than half a second has passed since the key went down, so the selection stays. The next
    // 0.1 s brings the total to 0.55 s and yields the one repeat, from Right to Far.
    world.StepSeconds(0.45f);
    EXPECT_EQ(screen.Selected(), "Right") << "no repeat before half a second";
    world.StepSeconds(0.1f);
    EXPECT_EQ(screen.Selected(), "Far");
    input.QueueValue(keyboard.KeyControl(Key::RightArrow), 0);
    input.QueueValue(keyboard.KeyControl(Key::A), 1);  // W A S D too
    world.Step();
    EXPECT_EQ(screen.Selected(), "Right");
    // The scale was set through a static call and not on a local object, so the test puts it back
    // itself.
    Time::SetTimeScale(1);
}

TEST(UIInputModule, GamepadSubmitsAndCancelsOnTheSelectedObject) {
    test::World world;
    TwoButtons screen;
    auto* probe = screen.right->gameObject().AddComponent<CancelProbe>();
    auto& input = *InputSystem::Instance();
    auto& pad = input.AddDevice<Gamepad>("Pad");
    screen.left->Select();

    input.QueueValue(pad.Dpad(), Vector2{1, 0});
    world.Step();
    // Centring the pad and pressing south go into one step. The selection has already moved to
    // Right in the step before, so the submit lands there.
    input.QueueValue(pad.Dpad(), Vector2{0, 0});
    input.QueueValue(pad.ButtonSouth(), 1);
    world.Step();
    input.QueueValue(pad.ButtonSouth(), 0);
    input.QueueValue(pad.ButtonEast(), 1);
    world.Step();
    EXPECT_EQ(screen.Selected(), "Right");
    EXPECT_EQ(screen.rightClicks, 1);
    EXPECT_EQ(screen.leftClicks, 0);
    // The probe sits on the same object as the right button, so this count shows that cancel goes
    // to the selected object.
    EXPECT_EQ(probe->cancels, 1);
}

TEST(UIInputModule, TheMouseAndEachFingerArePointers) {
    test::World world;
    TwoButtons screen;
    auto& input = *InputSystem::Instance();
    auto& mouse = input.AddDevice<Mouse>();
    auto& touch = input.AddDevice<Touchscreen>();
    const Vector2 left = test::UiKit::CenterOf(screen.left->gameObject());
    const Vector2 right = test::UiKit::CenterOf(screen.right->gameObject());

    // The position is queued ahead of the press, so the press lands on the left button although
    // both arrive in one step.
    input.QueueValue(mouse.Position(), left);
    input.QueueValue(mouse.LeftButton(), 1);
    world.Step();
    EXPECT_TRUE(screen.ui.Events().IsPointerPressed(UIInputModule::MousePointerId));
    input.QueueValue(mouse.LeftButton(), 0);
    world.Step();
    EXPECT_EQ(screen.leftClicks, 1);

    // Two fingers at once: each presses and releases its own button.
    input.QueueValue(touch.TouchPosition(0), left);
    input.QueueValue(touch.TouchPress(0), 1);
    input.QueueValue(touch.TouchPosition(1), right);
    input.QueueValue(touch.TouchPress(1), 1);
    world.Step();
    // Only the second finger lifts here. The right button clicks, while the left count stays at
    // the 1 that came from the mouse until finger 0 lifts too.
    input.QueueValue(touch.TouchPress(1), 0);
    world.Step();
    EXPECT_EQ(screen.rightClicks, 1);
    EXPECT_EQ(screen.leftClicks, 1);
    input.QueueValue(touch.TouchPress(0), 0);
    world.Step();
    EXPECT_EQ(screen.leftClicks, 2);
}

}  // namespace
}  // namespace engine
