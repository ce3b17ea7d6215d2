/*
 * Checks the game's input actions in two ways. The first tests compare the asset with tables
 * written out by hand, covering maps, actions, bindings, schemes and ids, so a change to the asset
 * has to be repeated here in the same order. The others enable the actions, press virtual controls
 * and count the callbacks that come back. Input is handled when the world steps, so a press or
 * release is followed by a step before anything is checked. Actions start disabled, and a test
 * that expects callbacks has to enable them first.
 */
#include "services/InputActions.h"

#include "support/VirtualInput.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

namespace game {
namespace {

using engine::InputAction;
using engine::InputActionType;
using engine::Key;
using engine::Vector2;
using engine::test::VirtualInput;

// One expected action; a button has an empty control type and no initial state check in the tables
// below.
struct ActionRow {
    const char* name;
    InputActionType type;
    const char* controlType;
    bool initialStateCheck;
};

// "action|path|groups", a composite "action|=Name|" and its parts "action|path|groups|direction".
std::vector<std::string> Describe(const engine::InputActionMap& map) {
    std::vector<std::string> out;
    for (const engine::InputBinding& b : map.Bindings()) {
        // A composite has no control of its own, so its name stands in place of the path, as in
        // "MoveKeyboard|=WSAD|".
        std::string row = b.action + "|" + (b.isComposite ? "=" + b.name : b.path) + "|" + b.groups;
        // A part's name is the direction it feeds, which gives rows such as
        // "MoveKeyboard|<Keyboard>/w|Keyboard&Mouse|up".
        if (b.isPartOfComposite) row += "|" + b.name;
        out.push_back(row);
    }
    return out;
}

void ExpectActions(const engine::InputActionMap& map, const std::vector<ActionRow>& rows) {
    // Guards the indexing of `rows` below. A failure here leaves this helper but not the test that
    // called it, so the checks after the call still run.
    ASSERT_EQ(map.Actions().size(), rows.size()) << map.Name();
    for (size_t i = 0; i < rows.size(); ++i) {
        const InputAction& a = *map.Actions()[i];
        EXPECT_EQ(a.Name(), rows[i].name);
        EXPECT_EQ(a.Type(), rows[i].type) << a.Name();
        EXPECT_EQ(a.ExpectedControlType(), rows[i].controlType) << a.Name();
        EXPECT_EQ(a.InitialStateCheck(), rows[i].initialStateCheck) << a.Name();
    }
}

TEST(InputActions, TextHoldsEverySetActionBindingAndSchemeInStoredOrder) {
    engine::test::World world;
    InputActions actions;
    const engine::InputActionAsset& asset = actions.asset();
    EXPECT_EQ(asset.Name(), "InputActions");
    ASSERT_EQ(asset.ActionMaps().size(), 2u);
    EXPECT_EQ(asset.ActionMaps()[0]->Name(), "Player");
    EXPECT_EQ(asset.ActionMaps()[1]->Name(), "UI");

    using T = InputActionType;
    // The three move actions are values with an initial state check, so a stick or key already
    // held counts when they are enabled; the 19 buttons added next have none.
    std::vector<ActionRow> player = {{"Move", T::Value, "Vector2", true}, {"MoveKeyboard", T::Value, "Vector2", true},
                                     {"MoveKeyboardP2", T::Value, "Vector2", true}};
    for (const char* name : {"Action", "ActionP2", "Run", "RunP2", "Backflip1", "Backflip1P2", "Backflip2", "Backflip2P2",
                             "Reset", "ResetP2", "Location", "LocationP2", "ToggleCamera", "LowGravity", "SloMo", "Back",
                             "Click", "ZoomIn", "ZoomOut"})
        player.push_back({name, T::Button, "", false});
    ExpectActions(*asset.ActionMaps()[0], player);
    ExpectActions(*asset.ActionMaps()[1],
                  {{"Navigate", T::PassThrough, "Vector2", false}, {"Submit", T::Button, "", false},
                   {"Cancel", T::Button, "", false}, {"Point", T::PassThrough, "Vector2", true},
                   {"Click", T::PassThrough, "Button", true}, {"RightClick", T::PassThrough, "Button", false},
                   {"MiddleClick", T::PassThrough, "Button", false}, {"ScrollWheel", T::PassThrough, "Vector2", false},
                   {"TrackedDevicePosition", T::PassThrough, "Vector3", false},
                   {"TrackedDeviceOrientation", T::PassThrough, "Quaternion", false}, {"Menu", T::Button, "", false}});

    const std::string KM = "Keyboard&Mouse";
    // In stored order, which is not grouped by player or by device. The rows of a composite's
    // parts follow directly after the composite, and the second player's bindings come at the end.
    const std::vector<std::string> playerBindings = {
        "Move|<Gamepad>/leftStick|Gamepad", "Move|<XRController>/{Primary2DAxis}|XR",
        "Action|<Gamepad>/buttonSouth|Gamepad", "Action|<XRController>/secondaryButton|XR",
        "Action|<Keyboard>/space|" + KM, "Back|*/{Back}|Touch", "MoveKeyboard|=WSAD|",
        "MoveKeyboard|<Keyboard>/w|" + KM + "|up", "MoveKeyboard|<Keyboard>/s|" + KM + "|down",
        "MoveKeyboard|<Keyboard>/a|" + KM + "|left", "MoveKeyboard|<Keyboard>/d|" + KM + "|right",
        "MoveKeyboard|<Joystick>/stick|Joystick", "Backflip1|<Keyboard>/1|" + KM, "Backflip1|<Gamepad>/leftShoulder|Gamepad",
        "Backflip2|<Keyboard>/2|" + KM, "Backflip2|<Gamepad>/rightShoulder|Gamepad", "Run|<Keyboard>/leftShift|" + KM,
        "Run|<Gamepad>/buttonWest|Gamepad", "Location|<Keyboard>/#(F)|" + KM, "Location|<Gamepad>/dpad/down|Gamepad",
        "Location|<Gamepad>/leftStickPress|Gamepad", "Reset|<Keyboard>/#(R)|" + KM, "Reset|<Gamepad>/dpad/up|Gamepad",
        "ToggleCamera|<Keyboard>/#(V)|" + KM, "ToggleCamera|<Gamepad>/buttonNorth|Gamepad", "SloMo|<Keyboard>/#(4)|" + KM,
        "SloMo|<Gamepad>/rightTrigger|Gamepad", "LowGravity|<Keyboard>/#(3)|" + KM,
        "LowGravity|<Gamepad>/leftTrigger|Gamepad", "Click|<Mouse>/leftButton|" + KM,
        "Click|<Touchscreen>/touch*/Press|Touch", "ZoomIn|<Gamepad>/rightStick/up|Gamepad", "ZoomIn|<Keyboard>/#(=)|" + KM,
        "ZoomOut|<Gamepad>/rightStick/down|Gamepad", "ZoomOut|<Keyboard>/#(-)|" + KM, "MoveKeyboardP2|=Arrows|",
        "MoveKeyboardP2|<Keyboard>/upArrow|" + KM + "|up", "MoveKeyboardP2|<Keyboard>/numpad8|" + KM + "|up",
        "MoveKeyboardP2|<Keyboard>/downArrow|" + KM + "|down", "MoveKeyboardP2|<Keyboard>/numpad2|" + KM + "|down",
        "MoveKeyboardP2|<Keyboard>/leftArrow|" + KM + "|left", "MoveKeyboardP2|<Keyboard>/numpad4|" + KM + "|left",
        "MoveKeyboardP2|<Keyboard>/rightArrow|" + KM + "|right", "MoveKeyboardP2|<Keyboard>/numpad6|" + KM + "|right",
        "ActionP2|<Keyboard>/enter|" + KM, "ActionP2|<Keyboard>/numpadEnter|" + KM, "ActionP2|<Keyboard>/rightCtrl|" + KM,
        "RunP2|<Keyboard>/rightShift|" + KM, "Backflip1P2|<Keyboard>/leftBracket|" + KM,
        "Backflip2P2|<Keyboard>/rightBracket|" + KM, "ResetP2|<Keyboard>/p|" + KM, "LocationP2|<Keyboard>/semicolon|" + KM};
    // Whole lists are compared, so a binding that is added, missing or moved fails the test, not
    // just one that is altered.
    EXPECT_EQ(Describe(*asset.ActionMaps()[0]), playerBindings);

    // Submit and Cancel are bound by usage instead of by device, and so they belong to all five
    // schemes.
    const std::string all = KM + ";Gamepad;Touch;Joystick;XR";
    std::vector<std::string> uiBindings = {"Navigate|=Gamepad|"};
    // Direction is the outer loop and stick the inner one, so the rows run left stick up, right
    // stick up, left stick down and so on.
    for (const char* d : {"up", "down", "left", "right"})
        for (const char* stick : {"leftStick", "rightStick"})
            uiBindings.push_back(std::string("Navigate|<Gamepad>/") + stick + "/" + d + "|Gamepad|" + d);
    // The d-pad is bound whole and is not part of a composite, hence no direction at the end of
    // its row.
    uiBindings.push_back("Navigate|<Gamepad>/dpad|Gamepad");
    uiBindings.push_back("Navigate|=Joystick|");
    for (const char* d : {"up", "down", "left", "right"})
        uiBindings.push_back(std::string("Navigate|<Joystick>/stick/") + d + "|Joystick|" + d);
    uiBindings.push_back("Navigate|=Keyboard|");
    // Two keys for each direction, the letter before the arrow, as they are stored.
    for (auto [d, key] : {std::pair{"up", "w"}, {"up", "upArrow"}, {"down", "s"}, {"down", "downArrow"}, {"left", "a"},
                          {"left", "leftArrow"}, {"right", "d"}, {"right", "rightArrow"}})
        uiBindings.push_back(std::string("Navigate|<Keyboard>/") + key + "|" + KM + "|" + d);
    using namespace std::string_literals;
    for (const std::string& row : std::vector<std::string>{
             "Submit|*/{Submit}|" + all, "Submit|<Keyboard>/space|" + KM, "Cancel|*/{Cancel}|" + all,
          "Point|<Mouse>/position|" + KM, "Point|<Pen>/position|" + KM, "Point|<Touchscreen>/touch*/position|Touch"s,
          "Click|<Mouse>/leftButton|" + KM, "Click|<Pen>/tip|" + KM, "Click|<Touchscreen>/touch*/press|Touch"s,
          "Click|<XRController>/trigger|XR"s, "ScrollWheel|<Mouse>/scroll|" + KM, "RightClick|<Mouse>/rightButton|" + KM,
          "MiddleClick|<Mouse>/middleButton|" + KM, "TrackedDevicePosition|<XRController>/devicePosition|XR"s,
          "TrackedDeviceOrientation|<XRController>/deviceRotation|XR"s, "Menu|<Gamepad>/start|Gamepad"s,
          "Menu|<Keyboard>/escape|" + KM, "Menu|<Touchscreen>/{Back}|Touch"s, "Menu|<Gamepad>/select|Gamepad"s})
        uiBindings.push_back(row);
    EXPECT_EQ(Describe(*asset.ActionMaps()[1]), uiBindings);

    std::vector<std::string> schemes;
    for (const engine::InputControlScheme& s : asset.ControlSchemes()) {
        std::string row = s.name + ":";
        // An optional device would be marked with "?". None of the expected rows has one, so every
        // device named in a scheme is required.
        for (const auto& d : s.devices) row += d.devicePath + (d.isOptional ? "?" : "");
        schemes.push_back(row);
    }
    EXPECT_EQ(schemes, (std::vector<std::string>{"Keyboard&Mouse:<Keyboard><Mouse>", "Gamepad:<Gamepad>",
                                                 "Touch:<Touchscreen>", "Joystick:<Joystick>", "XR:<XRController>"}));
}

TEST(InputActions, IdsAreUniqueAndNothingHasInteractionsOrProcessors) {
    InputActions actions;
    // A set drops duplicates, so the ids are unique when its size equals the number of ids put in.
    std::set<std::string> ids;
    size_t count = 0;
    for (const engine::InputActionMap* map : actions.asset().ActionMaps()) {
        ids.insert(map->Id());
        ++count;
        for (const InputAction* a : map->Actions()) ids.insert(a->Id()), ++count;
        for (const engine::InputBinding& b : map->Bindings()) {
            ids.insert(b.id), ++count;
            EXPECT_TRUE(b.interactions.empty() && b.processors.empty()) << b.path;
        }
    }
    // Two maps; 33 actions, 22 for "Player" and 11 for "UI"; 95 bindings, 52 and 43, with
    // composites and their parts counted one by one.
    EXPECT_EQ(count, 2u + 33u + 95u);
    EXPECT_EQ(ids.size(), count);
    // A single empty id would still count as unique, so it is ruled out separately.
    EXPECT_EQ(ids.count(""), 0u);
}

TEST(InputActions, EveryActionResolvesAndStartsDisabled) {
    engine::test::World world;
    InputActions actions;
    const auto p = actions.Player();
    const auto ui = actions.UI();
    // Collected by address in stored order, first the 22 of "Player" and then the 11 of "UI", so
    // the comparison below proves that each accessor returns the asset's own action and not a
    // namesake. Both maps have a Click, which a comparison by name could not tell apart.
    const std::vector<InputAction*> views = {
        &p.Move(), &p.MoveKeyboard(), &p.MoveKeyboardP2(), &p.Action(), &p.ActionP2(), &p.Run(), &p.RunP2(),
        &p.Backflip1(), &p.Backflip1P2(), &p.Backflip2(), &p.Backflip2P2(), &p.Reset(), &p.ResetP2(), &p.Location(),
        &p.LocationP2(), &p.ToggleCamera(), &p.LowGravity(), &p.SloMo(), &p.Back(), &p.Click(), &p.ZoomIn(),
        &p.ZoomOut(), &ui.Navigate(), &ui.Submit(), &ui.Cancel(), &ui.Point(), &ui.Click(), &ui.RightClick(),
        &ui.MiddleClick(), &ui.ScrollWheel(), &ui.TrackedDevicePosition(), &ui.TrackedDeviceOrientation(), &ui.Menu()};
    const std::vector<InputAction*> all(actions.begin(), actions.end());
    EXPECT_EQ(all, views);  // the views and the enumeration agree, in stored order
    for (InputAction* a : all) EXPECT_FALSE(a->Enabled()) << a->Name();

    actions.Enable();
    for (InputAction* a : all) EXPECT_TRUE(a->Enabled()) << a->Name();
    // Disabling through one view must stop that map and leave the other running.
    p.Disable();
    EXPECT_FALSE(p.Move().Enabled());
    EXPECT_TRUE(ui.Navigate().Enabled());
    actions.Disable();
    EXPECT_FALSE(ui.Navigate().Enabled());

    actions.Dispose();
    // After Dispose the enumeration is empty, while reaching for an action or the asset throws.
    EXPECT_EQ(actions.begin(), actions.end());
    EXPECT_THROW(actions.Player().Move(), std::logic_error);
    EXPECT_THROW(actions.asset(), std::logic_error);
}

// A keyboard, a pad, a mouse; one instance per test, enabled, with every callback counted.
class InputActionsPlay : public ::testing::Test {
protected:
    // Members are built in this order: the world, then the devices, then the actions, so the
    // controls already exist when the actions are created.
    engine::test::World world;
    engine::Keyboard& keyboard = VirtualInput::AddKeyboard();
    engine::Gamepad& pad = VirtualInput::AddGamepad();
    engine::Mouse& mouse = VirtualInput::AddMouse();
    InputActions actions;

    // Names of the actions performed by pressing `control` once.
    std::vector<std::string> PerformedBy(engine::InputControl& control) {
        std::vector<std::string> names;
        std::vector<int> tokens;
        // Every action gets a listener, not just the expected ones, so an action that should have
        // stayed silent shows up too.
        for (InputAction* a : actions)
            tokens.push_back(a->Performed.AddListener([&names, a](const InputAction::CallbackContext&) { names.push_back(a->Name()); }));
        VirtualInput::Press(control);
        world.Step();
        // The listeners stay on through the release, so an action that performs on both edges is
        // listed twice.
        VirtualInput::Release(control);
        world.Step();
        size_t i = 0;
        // The tokens were stored in enumeration order, so walking the actions again pairs each
        // with its own. The listeners must go before returning, because they hold a reference to
        // the local `names`.
        for (InputAction* a : actions) a->Performed.RemoveListener(tokens[i++]);
        std::erase(names, "Navigate");  // reports the release as well; checked on its own
        return names;
    }
};

TEST_F(InputActionsPlay, KeysAndButtonsDriveTheirActions) {
    actions.Enable();
    world.Step();  // initial state checks (the mouse position) out of the way
    using V = std::vector<std::string>;
    struct Case {
        engine::InputControl& control;
        V expected;
    };
    // Controls bound in both maps drive both: Space performs Action and Submit. The main Enter key
    // also submits while the numpad's does not. Escape and the pad's east button perform Back
    // although its binding is in the Touch group, so groups do not filter anything here. The d-pad
    // also navigates, but PerformedBy leaves Navigate out.
    const Case cases[] = {
        {keyboard.KeyControl(Key::Space), {"Action", "Submit"}},
        {keyboard.KeyControl(Key::Enter), {"ActionP2", "Submit"}},
        {keyboard.KeyControl(Key::NumpadEnter), {"ActionP2"}},
        {keyboard.KeyControl(Key::Escape), {"Back", "Cancel", "Menu"}},
        {keyboard.KeyControl(Key::F), {"Location"}},
        {keyboard.KeyControl(Key::R), {"Reset"}},
        {keyboard.KeyControl(Key::V), {"ToggleCamera"}},
        {keyboard.KeyControl(Key::Digit4), {"SloMo"}},
        {keyboard.KeyControl(Key::Numpad4), {"MoveKeyboardP2"}},  // not SloMo: numpad 4 types no "4" key
        {keyboard.KeyControl(Key::Digit3), {"LowGravity"}},
        {keyboard.KeyControl(Key::Equals), {"ZoomIn"}},
        {keyboard.KeyControl(Key::Minus), {"ZoomOut"}},
        {keyboard.KeyControl(Key::Digit1), {"Backflip1"}},
        {keyboard.KeyControl(Key::RightBracket), {"Backflip2P2"}},
        {keyboard.KeyControl(Key::Semicolon), {"LocationP2"}},
        {pad.ButtonSouth(), {"Action", "Submit"}},
        {pad.ButtonEast(), {"Back", "Cancel"}},
        {pad.ButtonWest(), {"Run"}},
        {pad.ButtonNorth(), {"ToggleCamera"}},
        {pad.RightTrigger(), {"SloMo"}},
        {*pad.Dpad().Child("down"), {"Location"}},
        {pad.Start(), {"Menu"}},
        {pad.Select(), {"Menu"}},
        {mouse.LeftButton(), {"Click", "Click", "Click"}},  // "Player", and "UI" at press and release
    };
    for (const Case& c : cases) EXPECT_EQ(PerformedBy(c.control), c.expected) << c.control.Path();
}

TEST_F(InputActionsPlay, ArrowsAndNumpadMoveTheSecondPlayerAndWMovesTheFirst) {
    actions.Enable();
    struct Case {
        Key key;
        InputAction& action;
    };
    const auto p = actions.Player();
    const auto ui = actions.UI();
    // W and the up arrow each appear twice, because the same key moves a player and navigates the
    // UI. All five cases must give a full step upwards, (0, 1).
    const Case cases[] = {{Key::UpArrow, p.MoveKeyboardP2()}, {Key::Numpad8, p.MoveKeyboardP2()}, {Key::W, p.MoveKeyboard()},
                          {Key::W, ui.Navigate()},            {Key::UpArrow, ui.Navigate()}};
    for (const Case& c : cases) {
        // Declared inside the loop so that a value left by one case cannot satisfy the next.
        Vector2 value;
        const int token = c.action.Performed.AddListener(
            [&](const InputAction::CallbackContext& context) { value = context.ReadValue<Vector2>(); });
        VirtualInput::Press(keyboard, c.key);
        world.Step();
        // Checked while the key is still down: Navigate performs on release as well, which would
        // overwrite `value`.
        EXPECT_EQ(value, (Vector2{0, 1})) << c.action.Name() << " " << keyboard.KeyControl(c.key).Name();
        EXPECT_EQ(c.action.ReadValue<Vector2>(), (Vector2{0, 1}));
        VirtualInput::Release(keyboard, c.key);
        world.Step();
        // The listener refers to this round's `value`, so it has to be removed before the round
        // ends.
        c.action.Performed.RemoveListener(token);
    }
}

TEST_F(InputActionsPlay, HeldMoveKeyReportsAtEnableWhileButtonsWaitForTheNextPress) {
    int moves = 0, jumps = 0;
    actions.Player().MoveKeyboard().Performed.AddListener([&](const InputAction::CallbackContext&) { ++moves; });
    actions.Player().Action().Performed.AddListener([&](const InputAction::CallbackContext&) { ++jumps; });
    // Both keys go down, and a step passes, while the actions are still disabled; enabling then
    // finds them already held.
    VirtualInput::Press(keyboard, Key::W);
    VirtualInput::Press(keyboard, Key::Space);
    world.Step();
    actions.Enable();
    world.Step();
    // MoveKeyboard has the initial state check and reports the held W once. Action has none, so
    // the held Space does nothing until it is released and pressed again.
    EXPECT_EQ(moves, 1);
    EXPECT_EQ(jumps, 0);
    VirtualInput::Release(keyboard, Key::Space);
    world.Step();
    VirtualInput::Press(keyboard, Key::Space);
    world.Step();
    EXPECT_EQ(jumps, 1);
}

TEST_F(InputActionsPlay, ASlidersNavigateAndTheControllersRunSideBySide) {
    // A second instance with its own copy of the actions, of which just Navigate is enabled; both
    // listen to the same pad.
    InputActions slider;
    actions.Enable();
    slider.UI().Navigate().Enable();
    std::vector<float> controllerX, sliderX;
    actions.UI().Navigate().Performed.AddListener(
        [&](const InputAction::CallbackContext& c) { controllerX.push_back(c.ReadValue<Vector2>().x); });
    slider.UI().Navigate().Performed.AddListener(
        [&](const InputAction::CallbackContext& c) { sliderX.push_back(c.ReadValue<Vector2>().x); });
    // A push of 0.8 arrives as 1, because the composite treats its directions as pressed or not
    // pressed.
    VirtualInput::Move(pad.LeftStick(), {0.8f, 0});
    world.Step();
    // Disabled before the stick returns to the centre, so the slider's list ends at 1 while the
    // controller's also receives the 0.
    slider.UI().Navigate().Disable();  // deselected
    VirtualInput::Move(pad.LeftStick(), {0, 0});
    world.Step();
    EXPECT_EQ(controllerX, (std::vector<float>{1, 0}));
    EXPECT_EQ(sliderX, (std::vector<float>{1}));
    // Disabling the action in one instance must not reach its counterpart in the other.
    EXPECT_TRUE(actions.UI().Navigate().Enabled());
}

TEST_F(InputActionsPlay, GamepadEventsCarryTheirPadForRouting) {
    // Added beside the fixture's pad, so that reporting just any gamepad would not pass.
    engine::Gamepad& second = VirtualInput::AddGamepad("Second");
    actions.Enable();
    std::vector<engine::InputDevice*> devices;
    actions.Player().Move().Performed.AddListener([&](const InputAction::CallbackContext& c) { devices.push_back(c.Device()); });
    // Returning the stick to the centre cancels Move instead of performing it, so both events are
    // listened to, and both must name the pad that moved.
    actions.Player().Move().Canceled.AddListener([&](const InputAction::CallbackContext& c) { devices.push_back(c.Device()); });
    VirtualInput::Move(second.LeftStick(), {0.5f, 0});
    world.Step();
    VirtualInput::Move(second.LeftStick(), {0, 0});
    world.Step();
    // One entry for the push and one for the return; the fixture's own pad must not appear.
    EXPECT_EQ(devices, (std::vector<engine::InputDevice*>{&second, &second}));
}

}  // namespace
}  // namespace game
