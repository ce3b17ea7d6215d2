/*
 * Runs input actions built from JSON text against virtual devices and checks the callbacks they
 * raise. A test builds an asset, attaches a recorder or a listener, enables the action, then
 * changes controls and steps the world, and the recorded lines are compared in exact order. The
 * cases cover the value, button and pass-through types, enabling and disabling, devices that come
 * and go, finger events, and the errors for bad text. The actions a test looks up belong to its
 * asset, which has to stay alive while they are used.
 */
#include "platform/input/InputActionAsset.h"

#include "support/VirtualInput.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <stdexcept>

namespace engine {
namespace {

using test::VirtualInput;

// One map "M" whose actions and bindings the test spells out in short form.
std::string Asset(const std::string& actions, const std::string& bindings) {
    // Both arguments are pasted in as raw JSON. The caller puts commas between several entries,
    // and an empty string gives an empty array.
    return R"({"version": 1, "name": "Test", "maps": [{"name": "M", "id": "m", "actions": [)" + actions +
           R"(], "bindings": [)" + bindings + "]}]}";
}
// The type goes in unchecked, which lets the error cases below ask for one that does not exist.
std::string ActionJson(const char* name, const char* type, bool initialStateCheck = false) {
    return std::string(R"({"name": ")") + name + R"(", "type": ")" + type + R"(", "initialStateCheck": )" +
           (initialStateCheck ? "true" : "false") + "}";
}
// A part carries no reference to its composite. It belongs to the composite entry it follows, so
// the order of the joined bindings matters.
std::string BindingJson(const char* action, const char* path, const char* part = nullptr) {
    std::string b = std::string(R"({"action": ")") + action + R"(", "path": ")" + path + "\"";
    if (part) b += std::string(R"(, "name": ")") + part + R"(", "isPartOfComposite": true)";
    return b + "}";
}
// Here the path names the kind of composite and not a control. The controls come from the part
// bindings that follow.
std::string CompositeJson(const char* action) {
    return std::string(R"({"action": ")") + action + R"(", "path": "2DVector", "name": "Dirs", "isComposite": true})";
}

// Writes each callback as "performed (0.00, 1.00) Keyboard".
struct Recorder {
    std::vector<std::string> log;
    // The listeners capture this, so the recorder has to outlive the action's last callback. One
    // recorder may be attached to several actions. Their lines then share one log in the order of
    // the calls, without telling which action wrote them.
    void Attach(InputAction& action) {
        action.Started.AddListener([this](const InputAction::CallbackContext& c) { Write("started", c); });
        action.Performed.AddListener([this](const InputAction::CallbackContext& c) { Write("performed", c); });
        action.Canceled.AddListener([this](const InputAction::CallbackContext& c) { Write("canceled", c); });
    }
    void Write(const char* what, const InputAction::CallbackContext& c) {
        char value[64];
        // The type is asked first because a value has to be read as what it is: the action of a
        // stick, for one, throws when read as a float.
        if (c.ValueType() == ControlType::Vector2) {
            const Vector2 v = c.ReadValue<Vector2>();
            std::snprintf(value, sizeof value, "(%.2f, %.2f)", v.x, v.y);
        } else {
            std::snprintf(value, sizeof value, "%.2f", c.ReadValue<float>());
        }
        // Two decimals are kept, so a diagonal of 0.7071 is logged as 0.71. A callback without a
        // device writes "-".
        log.push_back(std::string(what) + " " + value + " " + (c.Device() ? c.Device()->Layout() : "-"));
    }
    // Empties the log as it returns it, so the next call holds only what was written since.
    std::vector<std::string> Take() { return std::exchange(log, {}); }
};

using Log = std::vector<std::string>;

class InputActionTest : public ::testing::Test {
protected:
    // Declared first, so it is there before the devices are added and is destroyed after them.
    test::World world;
    Keyboard& keyboard = VirtualInput::AddKeyboard();
    Gamepad& pad = VirtualInput::AddGamepad("Pad One");
    Recorder recorder;

    // The test owns the returned asset as a local, so it is gone before the fixture's recorder
    // that its actions call into. Text that does not load throws and fails the test.
    std::unique_ptr<InputActionAsset> Build(const std::string& actions, const std::string& bindings) {
        return InputActionAsset::FromJson(Asset(actions, bindings));
    }
};

TEST_F(InputActionTest, ValueStartsPerformsOnEveryChangeAndCancelsAtRest) {
    auto asset = Build(ActionJson("Move", "Value"), BindingJson("Move", "<Gamepad>/leftStick"));
    InputAction& move = *asset->FindAction("Move");
    recorder.Attach(move);
    move.Enable();
    // Each value gets its own step. The first gives started and performed, the repeated one gives
    // nothing, the third performs again, and the return to zero cancels without performing.
    for (Vector2 v : {Vector2{0.5f, 0}, Vector2{0.5f, 0}, Vector2{0.8f, 0.2f}, Vector2{}}) {
        VirtualInput::Move(pad.LeftStick(), v);
        world.Step();
    }
    EXPECT_EQ(recorder.Take(), (Log{"started (0.50, 0.00) Gamepad", "performed (0.50, 0.00) Gamepad",
                                    "performed (0.80, 0.20) Gamepad", "canceled (0.00, 0.00) Gamepad"}));
    // A cancelled action goes back to waiting and reads as zero, yet it keeps its type: reading a
    // float from a stick still throws.
    EXPECT_EQ(move.Phase(), InputActionPhase::Waiting);
    EXPECT_EQ(move.ReadValue<Vector2>(), Vector2{});
    EXPECT_THROW(move.ReadValue<float>(), std::logic_error);
}

TEST_F(InputActionTest, ValueFollowsTheMostActuatedControlAndNamesItsDevice) {
    Gamepad& two = VirtualInput::AddGamepad("Pad Two");
    auto asset = Build(ActionJson("Move", "Value"), BindingJson("Move", "<Gamepad>/leftStick"));
    InputAction& move = *asset->FindAction("Move");
    std::vector<std::string> devices;
    move.Performed.AddListener([&](const InputAction::CallbackContext& c) { devices.push_back(c.Device()->DisplayName()); });
    move.Enable();
    VirtualInput::Move(pad.LeftStick(), {0.9f, 0});
    world.Step();
    VirtualInput::Move(two.LeftStick(), {0.3f, 0});  // weaker: pad one keeps driving
    world.Step();
    // The length of 1 beats the 0.9 that pad one still holds, so the action changes over to pad
    // two. Three steps therefore give only two entries.
    VirtualInput::Move(two.LeftStick(), {0, -1});
    world.Step();
    EXPECT_EQ(devices, (std::vector<std::string>{"Pad One", "Pad Two"}));
    EXPECT_EQ(move.ReadValue<Vector2>(), (Vector2{0, -1}));
    // Compares addresses, since the layout name would be the same for both pads.
    EXPECT_EQ(&move.ActiveControl()->Device(), &two);
}

// Pressing and releasing have separate thresholds. The rows place the press point above 0.3 and no
// higher than 0.6, and the release point at 0.2 or above but below 0.4, so a trigger that wavers
// between the two does not fire again.
TEST_F(InputActionTest, ButtonPerformsAtThePressPointAndCancelsOnRelease) {
    auto asset = Build(ActionJson("Fire", "Button"), BindingJson("Fire", "<Gamepad>/rightTrigger"));
    InputAction& fire = *asset->FindAction("Fire");
    recorder.Attach(fire);
    fire.Enable();
    struct Step {
        float trigger;
        Log expected;
    };
    // The rows run in sequence on one action, so each depends on the state the row before left
    // behind. The jump from 0 to 1.0 passes both stages in one update and logs both.
    const Step steps[] = {
        {0.3f, {"started 0.30 Gamepad"}},
        {0.6f, {"performed 0.60 Gamepad"}},
        {0.4f, {}},  // above the release point
        {1.0f, {}},
        {0.2f, {"canceled 0.20 Gamepad"}},
        {0.0f, {}},
        {1.0f, {"started 1.00 Gamepad", "performed 1.00 Gamepad"}},
        {0.0f, {"canceled 0.00 Gamepad"}},
    };
    for (const Step& s : steps) {
        VirtualInput::Press(pad.RightTrigger(), s.trigger);
        world.Step();
        EXPECT_EQ(recorder.Take(), s.expected) << "trigger " << s.trigger;
    }
}

TEST_F(InputActionTest, PassThroughReportsEveryChangeOfEveryControlOnce) {
    // The three parts stand directly behind the composite they belong to. The directional pad is a
    // binding of its own, with two keys sharing the "up" part.
    auto asset = Build(ActionJson("Nav", "PassThrough"),
                       CompositeJson("Nav") + "," + BindingJson("Nav", "<Keyboard>/w", "up") + "," +
                           BindingJson("Nav", "<Keyboard>/upArrow", "up") + "," + BindingJson("Nav", "<Keyboard>/d", "right") +
                           "," + BindingJson("Nav", "<Gamepad>/dpad"));
    InputAction& nav = *asset->FindAction("Nav");
    recorder.Attach(nav);
    nav.Enable();
    VirtualInput::Press(keyboard, Key::W);
    world.Step(3);  // held: one report
    VirtualInput::Press(keyboard, Key::UpArrow);  // same composite value: nothing new
    world.Step();
    VirtualInput::Press(keyboard, Key::D);
    // Pressing the child moves the whole directional pad to (-1, 0). The keys now give up plus
    // right, scaled to length 1 as (0.71, 0.71), and both are reported because a pass-through
    // action does not pick the stronger control.
    VirtualInput::Press(*pad.Dpad().Child("left"));
    world.Step();
    VirtualInput::Release(keyboard, Key::W);  // the up arrow still holds up
    VirtualInput::Release(keyboard, Key::UpArrow);
    VirtualInput::Release(keyboard, Key::D);
    // The three releases share one update but are handled one by one. Letting go of W changes
    // nothing, letting go of the up arrow leaves (1, 0), and letting go of D leaves (0, 0), so two
    // lines are logged and not just the final value.
    world.Step();
    EXPECT_EQ(recorder.Take(), (Log{"performed (0.00, 1.00) Keyboard", "performed (0.71, 0.71) Keyboard",
                                    "performed (-1.00, 0.00) Gamepad", "performed (1.00, 0.00) Keyboard",
                                    "performed (0.00, 0.00) Keyboard"}));
}

TEST_F(InputActionTest, InitialStateCheckReportsHeldControlsAtTheNextUpdateButtonsWait) {
    auto asset = Build(ActionJson("Move", "Value", true) + "," + ActionJson("Jump", "Button"),
                       BindingJson("Move", "<Keyboard>/w") + "," + BindingJson("Jump", "<Keyboard>/space"));
    InputAction& move = *asset->FindAction("Move");
    InputAction& jump = *asset->FindAction("Jump");
    recorder.Attach(move);
    recorder.Attach(jump);
    // Both keys go down before the asset is enabled, so neither press is seen as a change by the
    // actions.
    VirtualInput::Press(keyboard, Key::W);
    VirtualInput::Press(keyboard, Key::Space);
    world.Step();
    asset->Enable();
    // Enabling raises nothing by itself. The held key is picked up in the update that follows.
    EXPECT_EQ(recorder.Take(), Log{});
    world.Step();
    // Both actions write to this log, so exactly two lines mean that only Move has reported and
    // that Jump ignores the key that was already down.
    EXPECT_EQ(recorder.Take(), (Log{"started 1.00 Keyboard", "performed 1.00 Keyboard"}));
    VirtualInput::Release(keyboard, Key::Space);  // never started: its release says nothing
    world.Step();
    VirtualInput::Press(keyboard, Key::Space);
    world.Step();
    // W is still held and unchanged, so these two lines come from Jump alone.
    EXPECT_EQ(recorder.Take(), (Log{"started 1.00 Keyboard", "performed 1.00 Keyboard"}));
}

TEST_F(InputActionTest, DisablingAnActionInProgressCancelsItOnce) {
    auto asset = Build(ActionJson("Jump", "Button"), BindingJson("Jump", "<Keyboard>/space"));
    InputAction& jump = *asset->FindAction("Jump");
    recorder.Attach(jump);
    // Runs inside the cancel that the outer Disable raises. The nested call has to find the action
    // already finished, or it would cancel again and call itself without end.
    jump.Canceled.AddListener([&](const InputAction::CallbackContext&) { jump.Disable(); });  // re-entrant
    jump.Enable();
    VirtualInput::Press(keyboard, Key::Space);
    world.Step();
    jump.Disable();
    // The cancel reports 0.00 although the key is still physically down at this point.
    EXPECT_EQ(recorder.Take(), (Log{"started 1.00 Keyboard", "performed 1.00 Keyboard", "canceled 0.00 Keyboard"}));
    EXPECT_FALSE(jump.Enabled());
    // The key is let go only now, after the action was disabled, and has to stay silent.
    VirtualInput::Release(keyboard, Key::Space);
    world.Step();
    EXPECT_EQ(recorder.Take(), Log{});
}

TEST_F(InputActionTest, InstancesOfOneTextListenIndependently) {
    const std::string actions = ActionJson("Jump", "Button"), bindings = BindingJson("Jump", "<Keyboard>/space");
    auto first = Build(actions, bindings), second = Build(actions, bindings);
    int firstCount = 0, secondCount = 0;
    first->FindAction("Jump")->Performed.AddListener([&](const InputAction::CallbackContext&) { ++firstCount; });
    second->FindAction("Jump")->Performed.AddListener([&](const InputAction::CallbackContext&) { ++secondCount; });
    first->Enable();
    // Of the three holds, the first reaches only the first asset, the second reaches both, and the
    // third reaches only the second. Each count therefore ends at 2, and disabling one asset
    // leaves the other listening.
    VirtualInput::Hold(world, keyboard.KeyControl(Key::Space), 1);
    second->Enable();
    VirtualInput::Hold(world, keyboard.KeyControl(Key::Space), 1);
    first->Disable();
    VirtualInput::Hold(world, keyboard.KeyControl(Key::Space), 1);
    EXPECT_EQ(firstCount, 2);
    EXPECT_EQ(secondCount, 2);
}

TEST_F(InputActionTest, RemovedDeviceReleasesItsActionsAndAddedOnesJoin) {
    auto asset = Build(ActionJson("Jump", "Button"), BindingJson("Jump", "<Gamepad>/buttonSouth"));
    InputAction& jump = *asset->FindAction("Jump");
    recorder.Attach(jump);
    std::vector<std::string> changes;
    // Attached after the fixture has added its pad, which is why the expected changes begin with a
    // removal.
    VirtualInput::System().OnDeviceChange.AddListener([&](InputDevice& d, InputDeviceChange change) {
        changes.push_back(d.DisplayName() + (change == InputDeviceChange::Added ? " added" : " removed"));
    });
    jump.Enable();
    VirtualInput::Press(pad.ButtonSouth());
    world.Step();
    VirtualInput::Remove(pad);
    // There is no step between the removal and this check, so removing the device cancels the
    // action at once. The pad can still be asked for its state afterwards.
    EXPECT_EQ(recorder.Take(), (Log{"started 1.00 Gamepad", "performed 1.00 Gamepad", "canceled 0.00 Gamepad"}));
    EXPECT_FALSE(pad.Added());

    // The action is neither rebuilt nor enabled again. Its binding picks up the new pad while the
    // action is running.
    Gamepad& late = VirtualInput::AddGamepad("Late Pad");
    VirtualInput::Press(late.ButtonSouth());
    world.Step();
    EXPECT_EQ(recorder.Take(), (Log{"started 1.00 Gamepad", "performed 1.00 Gamepad"}));
    EXPECT_EQ(changes, (std::vector<std::string>{"Pad One removed", "Late Pad added"}));
}

TEST_F(InputActionTest, CurrentGamepadIsTheLastUsedConnectedOne) {
    EXPECT_EQ(Gamepad::Current(), &pad);
    Gamepad& two = VirtualInput::AddGamepad("Pad Two", Gamepad::FaceButtonNames::PlayStation());
    EXPECT_EQ(Gamepad::Current(), &two);  // connected last
    VirtualInput::Press(pad.ButtonWest());
    world.Step();
    EXPECT_EQ(Gamepad::Current(), &pad);  // used last
    // The list keeps the order of connection, even though the first pad has just been the one in
    // use.
    EXPECT_EQ(Gamepad::All(), (std::vector<Gamepad*>{&pad, &two}));
    VirtualInput::Remove(pad);
    ASSERT_EQ(Gamepad::Current(), &two);  // still a pad connected
    EXPECT_EQ(two.FaceButtonDisplayName(FaceButton::South), "Cross");
    EXPECT_EQ(two.FaceButtonDisplayName(FaceButton::West), "Square");
    EXPECT_EQ(two.FaceButtonDisplayName(FaceButton::North), "Triangle");
    // With the last pad gone there is no current one, so callers have to expect null.
    VirtualInput::Remove(two);
    EXPECT_EQ(Gamepad::Current(), nullptr);
}

TEST_F(InputActionTest, ScrollLastsOneUpdate) {
    Mouse& mouse = VirtualInput::AddMouse();
    auto asset = Build(ActionJson("Scroll", "PassThrough"), BindingJson("Scroll", "<Mouse>/scroll"));
    recorder.Attach(*asset->FindAction("Scroll"));
    asset->Enable();
    // The scroll is queued once for three steps. The first reports 1, the second reports the
    // return to zero, and the third has no change to report.
    VirtualInput::Move(mouse.Scroll(), {0, 1});
    world.Step(3);
    EXPECT_EQ(recorder.Take(), (Log{"performed (0.00, 1.00) Mouse", "performed (0.00, 0.00) Mouse"}));
}

TEST_F(InputActionTest, ControlsKnowWhenTheyWerePressed) {
    VirtualInput::Press(keyboard, Key::A);
    world.Step();
    EXPECT_TRUE(keyboard.KeyControl(Key::A).IsPressed());
    EXPECT_TRUE(keyboard.KeyControl(Key::A).WasPressedThisFrame());
    world.Step();
    // The key is still held here. Only the mark of the press itself lasts a single step.
    EXPECT_FALSE(keyboard.KeyControl(Key::A).WasPressedThisFrame());
    VirtualInput::Release(keyboard, Key::A);
    world.Step();
    EXPECT_TRUE(keyboard.KeyControl(Key::A).WasReleasedThisFrame());
}

TEST_F(InputActionTest, FingersReportDownMoveAndUpWhileSwitchedOn) {
    Touchscreen& screen = VirtualInput::AddTouchscreen();
    InputSystem& input = VirtualInput::System();
    std::vector<std::string> log;
    // Makes a listener for one kind of event. It keeps the log by reference and the label as a
    // pointer, which is fine for the literals passed here. The horizontal position is cut to a
    // whole number, so finger 0 at 20 is logged as "move0 20".
    auto record = [&](const char* what) {
        return [&log, what](Finger& f) {
            log.push_back(std::string(what) + std::to_string(f.Index()) + " " + std::to_string(static_cast<int>(f.ScreenPosition().x)));
        };
    };
    input.OnFingerDown.AddListener(record("down"));
    input.OnFingerMove.AddListener(record("move"));
    input.OnFingerUp.AddListener(record("up"));
    VirtualInput::Touch(screen, 0, {10, 10});
    world.Step();
    EXPECT_TRUE(log.empty());  // not switched on
    input.EnableFingerEvents();
    // Finger 0 has been down since before the events were switched on, so its next change counts
    // as a move and no late down is reported.
    VirtualInput::Touch(screen, 0, {20, 10});
    VirtualInput::Touch(screen, 1, {300, 10});
    VirtualInput::Touch(screen, 1, {300, 10});  // no change
    // The false lifts the finger. Its new position comes with the up, and no separate move is
    // reported for the way from 20 to 25.
    VirtualInput::Touch(screen, 0, {25, 10}, false);
    world.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"move0 20", "down1 300", "up0 25"}));
    // Asking twice gives the same object, so a finger can be recognised by its address.
    EXPECT_EQ(&screen.FingerAt(1), &screen.FingerAt(1));
    EXPECT_TRUE(screen.FingerAt(1).IsActive());
}

TEST(InputActionAsset, BadTextFailsWithItsLocation) {
    test::World world;
    // The message is only a fragment that has to occur in the error text, so the rest of the
    // wording may change.
    struct Case {
        std::string text;
        const char* message;
    };
    // Indices in the messages count from zero, and action names that differ only in case count as
    // the same name.
    const Case cases[] = {
        {"{", "input actions"},
        {R"({"maps": [], "extra": 1})", "unknown key \"extra\""},
        {R"({"version": 2, "maps": []})", "version"},
        {Asset(ActionJson("A", "Hold"), ""), "maps[0].actions[0]: unknown action type \"Hold\""},
        {Asset(ActionJson("A", "Button") + "," + ActionJson("a", "Button"), ""), "appears twice"},
        {Asset(ActionJson("A", "Button"), BindingJson("B", "<Keyboard>/a")), "maps[0].bindings[0]: binding names no action"},
        {Asset(ActionJson("A", "Button"), BindingJson("A", "Keyboard/a")), "bindings[0]: control path 'Keyboard/a'"},
        {Asset(ActionJson("A", "Button"), BindingJson("A", "<Keyboard>/a", "up")), "follows no composite"},
        {Asset(ActionJson("A", "Value"), CompositeJson("A") + "," + BindingJson("A", "<Keyboard>/a", "middle")),
         "up, down, left or right"},
        {Asset(ActionJson("A", "Button"), R"({"action": "A", "path": "<Keyboard>/a", "processors": "invert"})"),
         "not supported"},
        {Asset(R"({"name": "A", "type": "Button", "initialStateCheck": "yes"})", ""), "\"initialStateCheck\" must be"},
        {Asset(ActionJson("A", "Button"), R"({"action": "A"})"), "missing \"path\""},
    };
    for (const Case& c : cases) {
        try {
            InputActionAsset::FromJson(c.text);
            // Reached only when the text loads without an error. It records the failure and lets
            // the remaining rows run.
            ADD_FAILURE() << "loaded: " << c.text;
        } catch (const std::runtime_error& e) {
            // Only runtime errors are caught above. A malformed control path throws an
            // invalid_argument by itself, which is not one, so loading has to turn it into a
            // runtime error that adds the binding's location.
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

TEST(InputActionAsset, FindsMapsAndActionsIgnoringCase) {
    auto asset = InputActionAsset::FromJson(Asset(ActionJson("Jump", "Button"), ""));
    EXPECT_EQ(asset->FindAction("m/JUMP"), asset->FindAction("jump"));
    EXPECT_NE(asset->FindAction("Jump"), nullptr);
    // A map that does not exist gives null, as no exception was asked for. The true in the calls
    // below turns the same kind of miss into out_of_range.
    EXPECT_EQ(asset->FindAction("Other/Jump"), nullptr);
    EXPECT_THROW(asset->FindActionMap("UI", true), std::out_of_range);
    EXPECT_THROW(asset->FindAction("Fly", true), std::out_of_range);
}

}  // namespace
}  // namespace engine
