// Keyboard and gamepad navigation through the home scene: every control of every panel is
// reached by the four directions, navigation and Enter stay inside an open dialog, and the
// selection moves into a dialog as it opens.
#include "home/Home.h"
#include "home/UISteam.h"
#include "home/HomeSceneFixture.h"
#include "platform/gui/Button.h"
#include "platform/gui/EventSystem.h"
#include "platform/gui/Text.h"
#include "platform/prefs/PlayerPrefs.h"
#include "services/Level.h"
#include "support/NavigationWalk.h"
#include "support/VirtualInput.h"
#include "ui/UIDialog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace game {
namespace {

using engine::GameObject;
using engine::MoveDirection;
using engine::test::VirtualInput;
using test::HomeScene;

GameObject* Object(const std::string& name) {
    GameObject* object = GameObject::Find(name);
    if (!object) throw std::runtime_error("no " + name + " in the home scene");
    return object;
}

GameObject* Selected() { return engine::EventSystem::Current()->CurrentSelectedGameObject(); }


// One panel as the player meets it: how to open it, where its selection starts, and the objects
// whose controls it offers.
struct Panel {
    const char* name;
    void (*open)(HomeScene&);
    const char* start;
    std::vector<const char*> roots;
};

void Title(HomeScene&) {}
void OnePlayerTab(HomeScene& s) {
    s.home->OnPlayButtonClicked();
    s.world.StepSeconds(1.1f);
}
void TwoPlayersTab(HomeScene& s) {
    OnePlayerTab(s);
    s.home->PlayMenuTwoPlayersClicked();
}
void Settings(HomeScene& s) { s.OpenHomeMenu(); }
void Character(HomeScene& s) { s.OpenCharacterPanel(); }
void About(HomeScene& s) {
    s.OpenHomeMenu();
    s.home->OnAboutClicked();
}
void Store(HomeScene& s) {
    s.world.Find<UISteam>("SteamPanel")->ShowPanel();
    s.world.Step();
}
void ResetDialog(HomeScene& s) {
    s.OpenHomeMenu();
    s.home->ShowResetProgressDialog();
}
void GamesDialog(HomeScene& s) { s.Widget<UIDialog>("PlayGamesDialog").Show(); }

const Panel Panels[] = {
    {"Title", Title, "PlayButton", {"TitlePanel", "SocialPanel"}},
    {"OnePlayerTab", OnePlayerTab, "OnePlayerLevel1", {"PlayMenu"}},
    {"TwoPlayersTab", TwoPlayersTab, "TwoPlayersLevel1", {"PlayMenu"}},
    {"Settings", Settings, "SettingsButton", {"HomeMenu"}},
    {"Character", Character, "SkinSlider", {"HomeMenu"}},
    {"About", About, "AboutButton", {"HomeMenu"}},
    {"Store", Store, "GeneralButton", {"SteamPanel"}},
    {"ResetProgressDialog", ResetDialog, "ResetProgressDialog/MiddleButton", {"ResetProgressDialog"}},
    {"PlayGamesDialog", GamesDialog, "PlayGamesDialog/UpperButton", {"PlayGamesDialog"}},
};

TEST(HomeNavigation, EveryControlOfEveryPanelIsReachedByDirectionAndNoneBehindIt) {
    for (const engine::test::ScreenSize& screen : engine::test::ScreenSizes)
        for (const Panel& panel : Panels) {
            HomeScene scene({}, screen.width, screen.height);
            panel.open(scene);
            scene.world.Step();
            std::vector<GameObject*> roots;
            for (const char* root : panel.roots) roots.push_back(Object(root));
            engine::test::ExpectWalkReachesExactly(Object(panel.start), roots, engine::test::ArrowKeys(scene.world),
                                                   std::string(panel.name) + " at " + screen.name);
        }
}

// The moves that skipped a control or went astray: each goes to the next control in the order
// the panel reads.
TEST(HomeNavigation, EachMoveGoesToTheNextControlTheWayThePanelReads) {
    struct Case {
        void (*open)(HomeScene&);
        const char* from;
        MoveDirection direction;
        const char* to;
    };
    const Case cases[] = {
        {Settings, "SettingsButton", MoveDirection::Down, "SoundSlider"},
        {Settings, "SoundSlider", MoveDirection::Down, "HapticsButton"},
        {Character, "ThemeSlider", MoveDirection::Down, "FaceCarousel/ButtonLeft"},
        {Character, "FaceCarousel/ButtonRight", MoveDirection::Down, "ArmsCarousel/ButtonRight"},
        {About, "AboutButton", MoveDirection::Down, "ReviewButton"},
        {OnePlayerTab, "OnePlayerTab", MoveDirection::Down, "OnePlayerLevel0"},
        // Course 2 is locked: not up to the wide Sandbox button, but to the control wholly to the right.
        {OnePlayerTab, "OnePlayerLevel1", MoveDirection::Right, "OnePlayerInfoButton"},
    };
    for (const engine::test::ScreenSize& screen : engine::test::ScreenSizes)
        for (const Case& c : cases) {
            HomeScene scene({}, screen.width, screen.height);
            c.open(scene);
            auto press = engine::test::ArrowKeys(scene.world);
            engine::EventSystem::Current()->SetSelectedGameObject(Object(c.from));
            press(c.direction);
            EXPECT_EQ(Selected(), Object(c.to)) << c.from << " at " << screen.name << ": " << (Selected() ? Selected()->Name() : "nothing");
        }
}

void PressKey(HomeScene& scene, engine::Keyboard& keyboard, engine::Key key) {
    VirtualInput::Press(keyboard, key);
    scene.world.Step();
    VirtualInput::Release(keyboard, key);
    scene.world.Step();
}

// Play, "?": the arrows stay on the dialog's button, and Enter closes the dialog instead of
// pressing the sandbox button behind it; the selection goes back to "?".
TEST(HomeNavigation, AnInfoDialogTakesTheSelectionAndKeepsNavigationAndEnterInside) {
    HomeScene scene;
    OnePlayerTab(scene);
    engine::Keyboard& keyboard = VirtualInput::AddKeyboard();
    auto press = engine::test::ArrowKeys(scene.world);
    press(MoveDirection::Up);  // the keys show the selection
    engine::EventSystem::Current()->SetSelectedGameObject(Object("OnePlayerInfoButton"));
    PressKey(scene, keyboard, engine::Key::Enter);
    ASSERT_TRUE(scene.Widget<UIDialog>("OnePlayerInfoDialog").IsVisible());
    GameObject* ok = Object("OnePlayerInfoDialog/BottomButton");
    EXPECT_EQ(Selected(), ok) << "the dialog opens with its button selected";
    for (MoveDirection direction : {MoveDirection::Up, MoveDirection::Down, MoveDirection::Left, MoveDirection::Right}) {
        press(direction);
        EXPECT_EQ(Selected(), ok) << "navigation left the dialog";
    }
    PressKey(scene, keyboard, engine::Key::Enter);
    EXPECT_FALSE(scene.Widget<UIDialog>("OnePlayerInfoDialog").IsVisible());
    EXPECT_TRUE(scene.Open("PlayMenu")) << "Enter pressed a button behind the dialog";
    EXPECT_FALSE(scene.home->loadingText->gameObject().ActiveSelf());
    EXPECT_EQ(Selected(), Object("OnePlayerInfoButton"));
}

// Course 2's demo dialog: Enter on the course opens it with OK selected, and the next Enter
// closes it rather than opening it again.
TEST(HomeNavigation, TheDemoDialogOpensSelectedAndEnterClosesIt) {
    HomeScene scene([] { engine::PlayerPrefs::SetInt("Level1Score", 6000); });
    OnePlayerTab(scene);
    engine::Keyboard& keyboard = VirtualInput::AddKeyboard();
    auto press = engine::test::ArrowKeys(scene.world);
    press(MoveDirection::Right);  // shows the selection on course 1
    press(MoveDirection::Right);
    ASSERT_EQ(Selected(), Object("OnePlayerLevel2"));
    auto& demo = scene.Widget<UIDialog>("DemoInfoDialog");
    PressKey(scene, keyboard, engine::Key::Enter);
    ASSERT_TRUE(demo.IsVisible());
    EXPECT_EQ(Selected(), Object("DemoInfoDialog/BottomButton"));
    PressKey(scene, keyboard, engine::Key::Enter);
    EXPECT_FALSE(demo.IsVisible());
    EXPECT_EQ(Selected(), Object("OnePlayerLevel2"));
}

// Without a gamepad and before any key, a dialog shows no selection; the first arrow key
// selects its button, not one behind it.
TEST(HomeNavigation, TheFirstKeyOverADialogSelectsItsButton) {
    HomeScene scene;
    OnePlayerTab(scene);
    scene.home->OnOnePlayerInfoClicked();
    scene.world.Step();
    EXPECT_EQ(Selected(), nullptr);
    engine::test::ArrowKeys(scene.world)(MoveDirection::Down);
    EXPECT_EQ(Selected(), Object("OnePlayerInfoDialog/BottomButton"));
}

// Settings, "Reset progress" with the keyboard: the dialog opens on Cancel, and whichever answer
// closes it, the selection comes back to "Reset progress".
TEST(HomeNavigation, TheResetDialogOpensOnCancelAndGivesTheSelectionBack) {
    struct Case {
        const char* answer;
        MoveDirection to;  // from Cancel to the answer
        int scoreAfter;
    };
    for (const Case& c : {Case{"cancel", MoveDirection::Down, 9000}, Case{"reset", MoveDirection::Up, 0}}) {
        HomeScene scene([] { engine::PlayerPrefs::SetInt("Level1Score", 9000); });
        scene.OpenHomeMenu();
        engine::Keyboard& keyboard = VirtualInput::AddKeyboard();
        auto press = engine::test::ArrowKeys(scene.world);
        press(MoveDirection::Down);  // the keys show the selection
        engine::EventSystem::Current()->SetSelectedGameObject(Object("ResetProgressButton"));
        PressKey(scene, keyboard, engine::Key::Enter);
        auto& dialog = scene.Widget<UIDialog>("ResetProgressDialog");
        ASSERT_TRUE(dialog.IsVisible()) << c.answer;
        EXPECT_EQ(Selected(), &dialog.BottomButton()->gameObject()) << c.answer << ": the harmless answer comes first";
        press(c.to);
        PressKey(scene, keyboard, engine::Key::Enter);
        EXPECT_FALSE(dialog.IsVisible()) << c.answer;
        EXPECT_EQ(Level::Instance()->GetScoreForLevel(1), c.scoreAfter) << c.answer;
        EXPECT_EQ(Selected(), Object("ResetProgressButton"))
            << c.answer << ": " << (Selected() ? Selected()->Name() : "nothing");
    }
}

}  // namespace
}  // namespace game
