/*
 * Opens the in-game menu during play and leaves through its main menu button, by keyboard in
 * several scenes and modes and by a click in the sandbox. Both ways share two helpers: one gets
 * past the first dialog and opens the menu, the other waits for the home scene and checks that
 * time and the gamepad overlay are back to normal.
 */
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/EventSystem.h"
#include "play/GamepadOverlay.h"
#include "services/GameMode.h"
#include "services/Level.h"
#include "support/ScriptedPlayer.h"
#include "support/World.h"

#include <gtest/gtest.h>

#include <string>

namespace game {
namespace {

using engine::Key;
using test::ScriptedPlayer;

bool InScene(const std::string& name) { return engine::SceneManager::ActiveSceneName() == name; }

// A missing object counts as closed, and so does a panel still fading, since its alpha has not
// reached exactly 1.
bool PanelOpen(const std::string& path) {
    auto* object = engine::GameObject::Find(path);
    return object && object->GetComponent<engine::CanvasGroup>()->Alpha() == 1.0f;
}

// An empty name stands for no selection, so comparing with a button's name needs no null check.
std::string Selected() {
    auto* selected = engine::EventSystem::Current()->CurrentSelectedGameObject();
    return selected ? selected->Name() : "";
}

// Past the first dialog (Enter presses its default button) into play, then the menu opened.
void OpenMenuInPlay(engine::test::World& world, ScriptedPlayer& player) {
    world.Step(2);
    player.Tap(Key::Enter);
    world.Step(30);
    player.Tap(Key::Escape);
    world.Step();
    ASSERT_TRUE(PanelOpen("Canvas/GameMenu"));
}

// The home title, with nothing of the open menu left behind.
void ExpectHomeTitleInNormalTime(engine::test::World& world, ScriptedPlayer& player) {
    ASSERT_TRUE(player.StepUntil([] { return InScene("HomeScene"); }, 10));
    world.Step();
    EXPECT_TRUE(PanelOpen("Canvas/TitlePanel"));
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_FLOAT_EQ(engine::Time::FixedDeltaTime(), 1.0f / 60);
    EXPECT_TRUE(GamepadOverlay::Instance()->Enabled());
}

struct WayHome {
    const char* scene;
    GameMode mode;
};

class GameMenuMainMenu : public ::testing::TestWithParam<WayHome> {};

TEST_P(GameMenuMainMenu, TheKeyboardReachesTheMainMenuButtonAndGoesHome) {
    // Starts without a scene, because the game mode has to be set before the level loads.
    engine::test::World world;
    Level::Instance()->SetGameMode(GetParam().mode);
    engine::SceneManager::LoadScene(GetParam().scene);
    ScriptedPlayer player(world);
    OpenMenuInPlay(world, player);

    // Two taps are expected, from Resume over Restart to the main menu button. The limit of four
    // makes broken navigation fail the check below instead of looping forever.
    for (int tap = 0; tap < 4 && Selected() != "MainMenuButton"; ++tap) player.Tap(Key::RightArrow);
    ASSERT_EQ(Selected(), "MainMenuButton") << "right from Resume passes Restart to the main menu";
    player.Tap(Key::Enter);
    ExpectHomeTitleInNormalTime(world, player);
}

INSTANTIATE_TEST_SUITE_P(EveryCourseAndMode, GameMenuMainMenu,
                         ::testing::Values(WayHome{"level0", GameMode::OnePlayer}, WayHome{"level1", GameMode::OnePlayer},
                                           WayHome{"level1", GameMode::TwoPlayers}));

TEST(GameMenuMainMenu, AClickOnTheMainMenuButtonGoesHome) {
    engine::test::World world("level0");
    ScriptedPlayer player(world);
    OpenMenuInPlay(world, player);
    // The pointer reaches the button without the selection moving there first.
    player.Click("Canvas/GameMenu/MainMenuButton");
    ExpectHomeTitleInNormalTime(world, player);
}

}  // namespace
}  // namespace game
