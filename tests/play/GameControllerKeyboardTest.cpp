/*
 * Works the course's opening dialogs with a keyboard as the only device, checking which button is
 * selected and what the choice does to the athlete. Selection stays hidden until the first key
 * press and is then carried over to the next dialog. A world step follows the final choice before
 * the athlete's mode is read.
 */
#include "platform/core/GameObject.h"
#include "platform/gui/EventSystem.h"
#include "player/Player.h"
#include "support/VirtualInput.h"
#include "support/World.h"
#include "ui/UIDialog.h"

#include <gtest/gtest.h>

#include <string>

namespace game {
namespace {

using engine::Key;
using engine::test::VirtualInput;

UIDialog& Dialog(const std::string& name) {
    return *engine::GameObject::Find("Canvas/" + name)->GetComponent<UIDialog>();
}

// Gives the name "none" when nothing is selected, so a failed comparison prints readable text.
std::string Selected() {
    engine::GameObject* selected = engine::EventSystem::Current()->CurrentSelectedGameObject();
    return selected ? selected->Name() : "none";
}

// The desktop player with no gamepad and no mouse: the keyboard works the dialogs.
TEST(GameControllerKeyboardDialogs, DialogsAreWorkedFromTheKeyboardAlone) {
    engine::test::World world("level1");
    engine::Keyboard& keyboard = VirtualInput::AddKeyboard();
    world.Step();
    // Holds the key for one frame through the world, so the tap also advances the game.
    auto tap = [&](Key key) { VirtualInput::Hold(world, keyboard.KeyControl(key), 1); };
    ASSERT_TRUE(Dialog("GetReadyDialog").IsVisible());
    EXPECT_EQ(Selected(), "none") << "no selection shows before a key is pressed";

    tap(Key::DownArrow);
    EXPECT_EQ(Selected(), "UpperButton") << "the first press shows the dialog's default button";
    tap(Key::S);
    EXPECT_EQ(Selected(), "MiddleButton");
    tap(Key::Enter);  // Play
    ASSERT_TRUE(Dialog("DifficultyDialog").IsVisible());
    EXPECT_EQ(Selected(), "MiddleButton") << "a dialog opened after a key press shows its selection at once";
    tap(Key::DownArrow);
    tap(Key::Space);  // Advanced
    EXPECT_FALSE(Dialog("DifficultyDialog").IsVisible());
    world.Step();
    EXPECT_TRUE(world.Find<Player>("Player")->Advanced());
}

TEST(GameControllerKeyboardDialogs, EnterOnAnUntouchedDialogPressesItsDefaultButton) {
    engine::test::World world("level1");
    engine::Keyboard& keyboard = VirtualInput::AddKeyboard();
    world.Step();
    // Enter does not need a navigation key first: it acts on the default button even though no
    // selection is showing yet.
    VirtualInput::Hold(world, keyboard.KeyControl(Key::Enter), 1);
    EXPECT_FALSE(Dialog("GetReadyDialog").IsVisible());
    world.Step();
    EXPECT_TRUE(world.Find<Player>("Player")->Practice()) << "the upper button of the first course is practice";
}

}  // namespace
}  // namespace game
