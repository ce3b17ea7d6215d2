/*
 * Drives the home controller through the scene's buttons, found by object name, and through
 * virtual pads, keys and a mouse, then checks which panels show, what is selected, what the level
 * record holds and which scene is active. Opening the play menu takes one second and the home menu
 * half a second, so tests step 1.1 or 0.6 seconds before looking; going back from either acts at
 * once. Whether a pad's selection shows is settled when the scene loads, so a pad meant for it
 * must be connected earlier. The game mode lives in the level record and outlasts a scene.
 */
#include "home/Home.h"

#include "home/UISteam.h"
#include "platform/app/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/gui/Button.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/EventSystem.h"
#include "platform/gui/Text.h"
#include "platform/render/Fog.h"
#include "services/Level.h"
#include "support/FakeAndroidBridge.h"
#include "support/LogCapture.h"
#include "support/VirtualInput.h"
#include "support/World.h"
#include "ui/UIDialog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

namespace {

using engine::test::VirtualInput;
using engine::test::World;
using game::Home;

// How often the app was sent to the background (the haptics service also asks the bridge for
// its vibrator once the home menu shows the vibration switch).
long MovesToBack(const engine::test::FakeAndroidBridge& bridge) {
    return std::count(bridge.Calls().begin(), bridge.Calls().end(), "MoveTaskToBack");
}

// The home scene after its first frame, with a gamepad connected before it when asked.
struct HomeScene {
    // The world is a member and so exists before this body runs; the pad is added to it first,
    // then the scene loads and gets its first frame.
    explicit HomeScene(bool gamepad = false) {
        if (gamepad) pad = &VirtualInput::AddGamepad();
        engine::SceneManager::LoadScene("HomeScene");
        world.Step();
    }
    // The level record outlives the scene: later tests start in one-player mode.
    ~HomeScene() { game::Level::Instance()->SetGameMode(game::GameMode::OnePlayer); }

    Home& home() { return *world.Find<Home>("Home"); }
    // The helpers from here to SelectedName are static and look objects up globally, so a test
    // that makes its own World can use them too.
    static engine::CanvasGroup& Group(const std::string& name) {
        auto* object = engine::GameObject::Find(name);
        EXPECT_NE(object, nullptr) << name;
        return *object->GetComponent<engine::CanvasGroup>();
    }
    // Open and Closed are not opposites: a group at half alpha, or one fully shown but not
    // interactable, is neither. Tests therefore expect Closed to be true instead of Open to be
    // false.
    static bool Open(const std::string& name) { return Group(name).Alpha() == 1.0f && Group(name).Interactable(); }
    static bool Closed(const std::string& name) { return Group(name).Alpha() == 0.0f && !Group(name).Interactable(); }
    // The name may be a path such as "DemoInfoDialog/BottomButton", which picks one dialog's
    // button where several share a name.
    static engine::Button& ButtonNamed(const std::string& name) {
        auto* object = engine::GameObject::Find(name);
        EXPECT_NE(object, nullptr) << name;
        return *object->GetComponent<engine::Button>();
    }
    // Presses the button itself without going through the virtual mouse, so the press does not
    // count as mouse use, which would hide the selection.
    static void Click(const std::string& name) { ButtonNamed(name).Press(); }
    static game::UIDialog& Dialog(const std::string& name) { return *engine::GameObject::Find(name)->GetComponent<game::UIDialog>(); }
    // An empty string stands for no selection, so callers can compare names without testing for
    // null.
    static std::string SelectedName() {
        auto* selected = engine::EventSystem::Current()->CurrentSelectedGameObject();
        return selected ? selected->Name() : "";
    }
    void Seconds(float seconds) { world.StepSeconds(seconds); }

    World world;
    engine::Gamepad* pad = nullptr;
};

TEST(Home, StartsOnTheTitleWithEveryOtherPanelHiddenAndNormalTime) {
    World world;
    // The time scale and the fixed step are set separately, so the scene has to put both back; the
    // checks below expect 1 and 1/60.
    engine::Time::SetTimeScale(0.25f);  // as a level in slow motion leaves it
    engine::Time::SetFixedDeltaTime(0.25f / 60);
    engine::SceneManager::LoadScene("HomeScene");
    world.Step();

    EXPECT_TRUE(HomeScene::Open("TitlePanel"));
    EXPECT_TRUE(HomeScene::Open("TitleButtons"));
    for (const char* hidden : {"PlayMenu", "HomeMenu", "SettingsPanel", "CharacterPanel", "AboutPanel", "SteamPanel"})
        EXPECT_TRUE(HomeScene::Closed(hidden)) << hidden;
    for (const char* dialog : {"OnePlayerInfoDialog", "TwoPlayersInfoDialog", "DemoInfoDialog", "ResetProgressDialog",
                               "PlayGamesDialog"})
        EXPECT_FALSE(HomeScene::Dialog(dialog).IsVisible()) << dialog;
    // Closed panels are only made transparent and can still be found by name, but the loading text
    // must not be found until a level is being loaded.
    EXPECT_FALSE(engine::GameObject::Find("LoadingText"));

    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_FLOAT_EQ(engine::Time::FixedDeltaTime(), 1.0f / 60);
    EXPECT_EQ(engine::Application::TargetFrameRate(), 60);
    EXPECT_TRUE(engine::Fog::Enabled());
    EXPECT_FLOAT_EQ(engine::Fog::Color().r, 209.0f / 255);
    EXPECT_FLOAT_EQ(engine::Fog::Color().b, 140.0f / 255);
    EXPECT_EQ(engine::Fog::StartDistance(), 25);
    EXPECT_EQ(engine::Fog::EndDistance(), 250);

    auto* version = engine::GameObject::Find("VersionText")->GetComponent<engine::Text>();
    EXPECT_EQ(version->GetText(), "v. " + engine::Application::Version());
}

TEST(Home, WithoutAGamepadNothingIsEverSelected) {
    HomeScene scene;
    EXPECT_TRUE(scene.home().SelectionHidden());
    // Even a selection made by other code has to be gone after the next frame.
    engine::EventSystem::Current()->SetSelectedGameObject(engine::GameObject::Find("PlayButton"));
    scene.world.Step();
    EXPECT_EQ(HomeScene::SelectedName(), "");

    auto& pad = VirtualInput::AddGamepad();  // connected too late: the mode holds
    VirtualInput::Move(pad.LeftStick(), {0, -1});
    scene.world.Step(3);
    EXPECT_EQ(HomeScene::SelectedName(), "");
}

TEST(Home, WithAGamepadEachPanelSelectsItsFirstControl) {
    HomeScene scene(true);
    EXPECT_FALSE(scene.home().SelectionHidden());
    EXPECT_EQ(HomeScene::SelectedName(), "PlayButton");

    HomeScene::Click("PlayButton");
    // Passes the one-second wait of the play button; the selection moves with the panel that
    // opens.
    scene.Seconds(1.1f);
    EXPECT_EQ(HomeScene::SelectedName(), "OnePlayerLevel1");
    HomeScene::Click("TwoPlayersTab");  // tabs leave the selection alone
    EXPECT_EQ(HomeScene::SelectedName(), "OnePlayerLevel1");
    HomeScene::Click("PlayMenuBackButton");
    // No frame is stepped here: going back restores the panel and its first control within the
    // click.
    EXPECT_EQ(HomeScene::SelectedName(), "PlayButton");
}

TEST(Home, TheKeyboardWorksTheMenusAsAGamepadDoesUntilTheMouseIsUsed) {
    HomeScene scene;
    // Unlike the late pad in the earlier test, a keyboard added after the load counts: its first
    // key press already works the menu.
    auto& keyboard = VirtualInput::AddKeyboard();
    EXPECT_EQ(HomeScene::SelectedName(), "");
    VirtualInput::Hold(scene.world, keyboard.KeyControl(engine::Key::Enter), 1);  // presses the title's play button
    scene.Seconds(1.1f);
    EXPECT_TRUE(HomeScene::Open("PlayMenu"));
    EXPECT_EQ(HomeScene::SelectedName(), "OnePlayerLevel1");

    auto& mouse = VirtualInput::AddMouse();
    // Using the mouse takes the selection away but leaves the play menu open, so the next key has
    // a control to return to.
    VirtualInput::Hold(scene.world, mouse.LeftButton(), 1);  // a click on no control
    EXPECT_EQ(HomeScene::SelectedName(), "");
    VirtualInput::Hold(scene.world, keyboard.KeyControl(engine::Key::DownArrow), 1);
    EXPECT_EQ(HomeScene::SelectedName(), "OnePlayerLevel1") << "the first press shows where navigation starts";
}

TEST(Home, PlayOpensTheOnePlayerTabAfterASecondInOnePlayerMode) {
    HomeScene scene;
    // Set to the other mode so that the check after the click proves the play button resets it,
    // and does so before its wait is over.
    game::Level::Instance()->SetGameMode(game::GameMode::TwoPlayers);  // an earlier visit's choice
    {
        engine::test::LogCapture log(engine::LogLevel::Info);
        HomeScene::Click("PlayButton");
        EXPECT_EQ(log.Count("Play button clicked"), 1);
    }
    EXPECT_EQ(game::Level::Instance()->GameMode(), game::GameMode::OnePlayer);
    // 0.9 seconds is just short of the wait and the further 0.2 just past it, which pins the
    // change of panels to about one second.
    scene.Seconds(0.9f);
    EXPECT_TRUE(HomeScene::Open("TitlePanel"));
    EXPECT_TRUE(HomeScene::Closed("PlayMenu"));
    scene.Seconds(0.2f);
    EXPECT_TRUE(HomeScene::Closed("TitlePanel"));
    EXPECT_TRUE(HomeScene::Open("PlayMenu"));
    EXPECT_TRUE(HomeScene::Open("OnePlayerPanel"));
    EXPECT_TRUE(HomeScene::Closed("TwoPlayersPanel"));

    HomeScene::Click("TwoPlayersTab");
    EXPECT_EQ(game::Level::Instance()->GameMode(), game::GameMode::TwoPlayers);
    EXPECT_TRUE(HomeScene::Open("TwoPlayersPanel"));
    EXPECT_TRUE(HomeScene::Closed("OnePlayerPanel"));
    HomeScene::Click("OnePlayerTab");
    EXPECT_EQ(game::Level::Instance()->GameMode(), game::GameMode::OnePlayer);
    EXPECT_TRUE(HomeScene::Open("OnePlayerPanel"));
}

TEST(Home, CourseButtonsFollowTheUnlockRuleAndShowTheirStars) {
    struct Case {
        // Empty means that no score is set, which is a different start from a stored low one.
        std::optional<int> score;  // the stored best of course 1
        bool secondUnlocked;
        const char* firstStars;
    };
    // The values sit on the edges of the rule: 5999 is one point short, 6000 opens the second
    // course and earns one star, and 22500 earns three.
    for (const Case c : {Case{std::nullopt, false, "No stars"}, Case{5999, false, "No stars"}, Case{6000, true, "1 star"},
                         Case{22500, true, "3 stars"}}) {
        HomeScene scene;
        // Set after the scene has loaded but before the play menu opens, so the buttons have to
        // read the score then and not at the start.
        if (c.score) game::Level::Instance()->SetScoreForLevel(1, *c.score);
        HomeScene::Click("PlayButton");
        scene.Seconds(1.1f);
        for (const char* tab : {"OnePlayerTab", "TwoPlayersTab"}) {
            HomeScene::Click(tab);
            // Comparing with a std::string compares the text; two `const char*` would compare
            // addresses.
            const std::string prefix = tab == std::string("OnePlayerTab") ? "OnePlayer" : "TwoPlayers";
            EXPECT_TRUE(HomeScene::ButtonNamed(prefix + "Level1").Interactable()) << tab;
            EXPECT_EQ(HomeScene::ButtonNamed(prefix + "Level2").Interactable(), c.secondUnlocked) << tab;
            for (int course = 3; course <= 6; ++course)
                EXPECT_FALSE(HomeScene::ButtonNamed(prefix + "Level" + std::to_string(course)).Interactable()) << tab;
            EXPECT_TRUE(HomeScene::ButtonNamed(prefix + "Level0").Interactable()) << "the sandbox is always open";
        }
        // The loop ends on the two-player tab, so the one-player tab is opened again before its
        // labels are read.
        HomeScene::Click("OnePlayerTab");
        auto label = [](int course) {
            return engine::GameObject::Find("OnePlayerStars" + std::to_string(course))->GetComponent<engine::Text>();
        };
        EXPECT_EQ(label(1)->GetText(), c.firstStars);
        EXPECT_EQ(label(1)->Color().a, 1.0f);
        // A label is at full strength when its course is open and at half when it is locked: with
        // 5999 points the second is at 0.5, with 6000 at 1.
        EXPECT_EQ(label(2)->Color().a, c.secondUnlocked ? 1.0f : 0.5f);
        EXPECT_EQ(label(3)->Color().a, 0.5f);
    }
}

TEST(Home, CourseButtonsLaunchTheirScenesInTheRecordedMode) {
    struct Case {
        const char* tab;
        const char* button;
        const char* scene;
        game::GameMode mode;
    };
    for (const Case c : {Case{"OnePlayerTab", "OnePlayerLevel1", "level1", game::GameMode::OnePlayer},
                         Case{"OnePlayerTab", "OnePlayerLevel0", "level0", game::GameMode::OnePlayer},
                         Case{"TwoPlayersTab", "TwoPlayersLevel1", "level1", game::GameMode::TwoPlayers}}) {
        HomeScene scene;
        HomeScene::Click("PlayButton");
        scene.Seconds(1.1f);
        HomeScene::Click(c.tab);
        // A value that no button here leaves behind, so the 1 expected below shows that the launch
        // wrote the number itself, for the sandbox as well.
        game::Level::Instance()->SetLevelNumber(5);
        HomeScene::Click(c.button);
        // Checked before any frame is stepped: the loading text and the closed menu must come with
        // the click, while the scene changes in the frames after it.
        EXPECT_TRUE(engine::GameObject::Find("LoadingText")) << c.button;
        EXPECT_TRUE(HomeScene::Closed("PlayMenu"));
        EXPECT_EQ(game::Level::Instance()->LevelNumber(), 1);
        HomeScene::Click("MenuButton");  // nothing else opens while the level loads
        scene.world.Step(2);
        EXPECT_EQ(engine::SceneManager::ActiveSceneName(), c.scene) << c.button;
        // Read with the level already active, so the mode chosen by the tab has to survive the
        // change of scene.
        EXPECT_EQ(game::Level::Instance()->GameMode(), c.mode) << c.button;
    }
}

TEST(Home, StartGameLoadsTheFirstCourseForOnePlayer) {
    HomeScene scene;
    // Two-player mode is set first to show that StartGame overrides it and does not keep an
    // earlier choice.
    game::Level::Instance()->SetGameMode(game::GameMode::TwoPlayers);
    scene.home().gameObject().SendMessage("StartGame");
    EXPECT_TRUE(engine::GameObject::Find("LoadingText"));
    // The play button can no longer be found by name, which goes further than the closed panels
    // elsewhere, whose objects stay findable.
    EXPECT_FALSE(engine::GameObject::Find("PlayButton"));
    scene.world.Step(2);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "level1");
    EXPECT_EQ(game::Level::Instance()->GameMode(), game::GameMode::OnePlayer);
}

TEST(Home, CourseTwoAndTheInfoButtonsShowTheirDialogs) {
    HomeScene scene;
    HomeScene::Click("PlayButton");
    scene.Seconds(1.1f);
    for (auto [button, dialog] : {std::pair{"OnePlayerLevel2", "DemoInfoDialog"},
                                  std::pair{"OnePlayerInfoButton", "OnePlayerInfoDialog"}}) {
        // 6000 points open the second course. They are set with the play menu already showing, so
        // the tab is pressed again for its buttons to follow the score.
        game::Level::Instance()->SetScoreForLevel(1, 6000);
        HomeScene::Click("OnePlayerTab");
        HomeScene::Click(button);
        EXPECT_TRUE(HomeScene::Dialog(dialog).IsVisible()) << button;
        HomeScene::Click(std::string(dialog) + "/BottomButton");
        EXPECT_FALSE(HomeScene::Dialog(dialog).IsVisible()) << button;
        // The second course answers with a dialog although it is unlocked, so no level may have
        // been loaded.
        EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "HomeScene");
    }
    HomeScene::Click("TwoPlayersTab");
    HomeScene::Click("TwoPlayersInfoButton");
    EXPECT_TRUE(HomeScene::Dialog("TwoPlayersInfoDialog").IsVisible());
}

TEST(Home, MenuOpensOnTheSettingsTabAfterHalfASecondAndBackReturnsAtOnce) {
    HomeScene scene;
    HomeScene::Click("MenuButton");
    // 0.4 seconds falls short of the half-second wait and the next 0.2 passes it.
    scene.Seconds(0.4f);
    EXPECT_TRUE(HomeScene::Closed("HomeMenu"));
    scene.Seconds(0.2f);
    EXPECT_TRUE(HomeScene::Closed("TitlePanel"));
    EXPECT_TRUE(HomeScene::Open("HomeMenu"));
    EXPECT_TRUE(HomeScene::Closed("CharacterPanel"));
    EXPECT_TRUE(HomeScene::Closed("AboutPanel"));
    HomeScene::Click("HomeMenuBackButton");
    EXPECT_TRUE(HomeScene::Open("TitlePanel"));
    EXPECT_TRUE(HomeScene::Closed("HomeMenu"));
}

// One transition at a time: a second press while one waits changes nothing.
TEST(Home, PressesDuringAPendingTransitionChangeNothing) {
    struct Case {
        const char* first;
        const char* second;  // a button, or "back" for the back action
        const char* opened;
    };
    for (const Case c : {Case{"MenuButton", "MenuButton", "HomeMenu"}, Case{"PlayButton", "PlayButton", "PlayMenu"},
                         Case{"PlayButton", "MenuButton", "PlayMenu"}, Case{"MenuButton", "PlayButton", "HomeMenu"},
                         Case{"MenuButton", "back", "HomeMenu"}}) {
        HomeScene scene;
        auto& bridge = engine::test::FakeAndroidBridge::Install();
        // Added for the "back" row, where Escape stands in for the second button.
        auto& keyboard = VirtualInput::AddKeyboard();
        HomeScene::Click(c.first);
        // Falls inside both waits, the half second of the menu button and the second of the play
        // button, so the second press meets a pending transition in every row.
        scene.Seconds(0.2f);
        if (c.second == std::string("back")) VirtualInput::Hold(scene.world, keyboard.KeyControl(engine::Key::Escape), 1);
        else HomeScene::Click(c.second);
        // Longer than either wait counted from the second press, so a transition wrongly started
        // by it would have finished and would show in the checks.
        scene.Seconds(1.2f);
        EXPECT_TRUE(HomeScene::Open(c.opened)) << c.first << " " << c.second;
        for (const char* other : {"PlayMenu", "HomeMenu", "TitlePanel"})
            if (other != std::string(c.opened)) {
                EXPECT_TRUE(HomeScene::Closed(other)) << c.first << " " << c.second << " " << other;
            }
        // Back on the title would send the app to the background; while a transition waits it must
        // not.
        EXPECT_EQ(MovesToBack(bridge), 0) << c.first << " " << c.second;
        EXPECT_FALSE(scene.home().TransitionPending());
    }
}

TEST(Home, BackClosesTheTopDialogThenThePanelAndFromTheTitleLeavesTheApp) {
    HomeScene scene;
    auto& bridge = engine::test::FakeAndroidBridge::Install();
    // The pad comes too late to show a selection, yet its east button still works as back.
    auto& pad = VirtualInput::AddGamepad();
    auto back = [&] { VirtualInput::Hold(scene.world, pad.ButtonEast(), 1); };

    HomeScene::Click("PlayButton");
    scene.Seconds(1.1f);
    HomeScene::Click("OnePlayerInfoButton");
    // The dialog lies over the play menu, so one press may close only the dialog and a second is
    // needed for the menu.
    back();
    EXPECT_FALSE(HomeScene::Dialog("OnePlayerInfoDialog").IsVisible());
    EXPECT_TRUE(HomeScene::Open("PlayMenu")) << "the dialog goes first";
    back();
    EXPECT_TRUE(HomeScene::Closed("PlayMenu"));
    EXPECT_TRUE(HomeScene::Open("TitlePanel"));

    HomeScene::Click("MenuButton");
    scene.Seconds(0.6f);
    back();
    EXPECT_TRUE(HomeScene::Closed("HomeMenu"));
    EXPECT_TRUE(HomeScene::Open("TitlePanel"));

    auto* steam = engine::GameObject::Find("SteamPanel")->GetComponent<game::UISteam>();
    steam->ShowPanel();  // only a scene control opens it
    back();
    // Right after the press the panel must still be open, unlike the play and home menus, which
    // close at once.
    EXPECT_TRUE(HomeScene::Open("SteamPanel")) << "the store panel closes after half a second";
    scene.Seconds(0.6f);
    EXPECT_TRUE(HomeScene::Closed("SteamPanel"));
    EXPECT_TRUE(HomeScene::Open("TitlePanel"));

    // None of the presses so far may have reached the system, as each had something to close; the
    // next one finds only the title.
    EXPECT_EQ(MovesToBack(bridge), 0);
    back();
    EXPECT_EQ(MovesToBack(bridge), 1);
    EXPECT_TRUE(HomeScene::Open("TitlePanel"));
}

TEST(Home, QuitAsksTheApplicationToQuit) {
    HomeScene scene;
    HomeScene::Click("QuitButton");
    EXPECT_TRUE(engine::Application::QuitRequested());
    // The request belongs to the application and not to the scene, so it is withdrawn before later
    // tests run.
    engine::Application::CancelQuit();
}

TEST(Home, TheDeviceLogIsWrittenOnceHoweverOftenTheSceneIsEntered) {
    World world;
    // Enters the scene three times in one world. If each visit added its own listener, the single
    // pad connected below would be logged three times.
    for (int visit = 0; visit < 3; ++visit) {
        engine::SceneManager::LoadScene("HomeScene");
        world.Step();
    }
    engine::test::LogCapture log(engine::LogLevel::Info);
    VirtualInput::AddGamepad("Pad One");
    EXPECT_EQ(log.Count("Device Pad One was Added"), 1);
}

TEST(Home, AControllerWithoutItsSceneObjectsSaysSoAndKeepsRunning) {
    World world;
    engine::test::LogCapture log;
    // An object with nothing but the controller, so the panels and controls it looks for are
    // absent and it has to report them and go on.
    auto* object = engine::GameObject::Create("Home");
    object->AddComponent<Home>();
    world.Step();
    EXPECT_GT(log.Count("Home: the scene does not set _titlePanel"), 0);
    EXPECT_GT(log.Count("Home: no active \"SkinSlider\""), 0);
    for (const char* message : {"OnPlayButtonClicked", "OnMenuClicked", "OnOnePlayerLevel2Clicked",
                                "OnOnePlayerInfoClicked", "PlayMenuTwoPlayersClicked", "OnHomeMenuBackClicked",
                                "OnLeaderboardsBackClicked", "OnPlayMenuBackClicked"}) {
        object->SendMessage(message);
        // Longer than the longest wait, so the delayed part of each handler also runs without its
        // panels before the next message is sent.
        world.StepSeconds(1.1f);
    }
    // Launching a level must still work without any of the home scene's objects.
    object->SendMessage("OnOnePlayerLevel1Clicked");
    world.Step(2);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "level1");
}

TEST(UISteam, ATabShowsItsGroupAndHidesTheOtherThree) {
    HomeScene scene;
    auto* steam = engine::GameObject::Find("SteamPanel")->GetComponent<game::UISteam>();
    EXPECT_TRUE(HomeScene::Closed("SteamPanel")) << "no controller operation opens it";
    steam->ShowPanel();
    // Pairs each tab button with the group it shows, so the loop can check the pressed one at
    // alpha 1 and the other three at 0 after every click.
    const std::pair<const char*, engine::CanvasGroup*> tabs[] = {
        {"GeneralButton", steam->GeneralPanel()}, {"FreestyleButton", steam->FreestylePanel()},
        {"GameStatsButton", steam->GameStatsPanel()}, {"AchievementsButton", steam->AchievementsPanel()}};
    for (auto [button, shown] : tabs) {
        HomeScene::Click(button);
        for (auto [_, group] : tabs) EXPECT_EQ(group->Alpha(), group == shown ? 1.0f : 0.0f) << button;
    }
}

}  // namespace
