/*
 * These tests build a fresh home scene each, press its buttons by object name and then look at
 * what shows, which links were asked for and which scene is active. Presses go straight to the
 * button component, so no pointer or key input takes part. Scores, the Android bridge and the URL
 * opener are reached through global access points rather than through the fixture.
 */
#include "home/HomeLinks.h"
#include "home/HomeSceneFixture.h"
#include "platform/android/AndroidBridge.h"
#include "platform/android/DesktopAndroidBridge.h"
#include "platform/app/Application.h"
#include "platform/gui/Button.h"
#include "platform/gui/Text.h"
#include "services/Level.h"
#include "support/FakeAndroidBridge.h"
#include "ui/UIDialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// This build is the demo edition: the title offers the full game, the about page and the
// title say "Demo", course 2 explains the demo and the courses after it never open.
namespace game {
namespace {

using test::HomeScene;

// A missing button ends only this helper, because ASSERT_NE returns from the function it stands
// in; the calling test records the failure and carries on. Names may be paths such as
// "DemoInfoDialog/BottomButton".
void PressButton(const std::string& name) {
    auto* object = engine::GameObject::Find(name);
    ASSERT_NE(object, nullptr) << name << " is not on the screen";
    object->GetComponent<engine::Button>()->Press();
}

void OpenPlayMenu(HomeScene& f) {
    PressButton("PlayButton");
    f.world.StepSeconds(1.1f);
}

TEST(HomeDemo, TheTitleOffersTheFullGameAndTheAboutTitleSaysDemoOnce) {
    HomeScene f;
    // The second visit catches a suffix added again after a reload: the exact comparison would
    // fail on "Athlete Demo Demo".
    for (int visit = 1; visit <= 2; ++visit) {
        EXPECT_TRUE(engine::GameObject::Find("BuyButton")) << "visit " << visit;
        EXPECT_TRUE(engine::GameObject::Find("Subtitle")) << "visit " << visit;
        f.OpenHomeMenu();
        f.home->OnAboutClicked();
        EXPECT_TRUE(f.Open("AboutPanel"));
        EXPECT_EQ(f.Widget<engine::Text>("AboutTitle").GetText(), "Athlete Demo") << "visit " << visit;
        // Back from a level: the home scene is loaded again.
        engine::SceneManager::LoadScene("HomeScene");
        f.world.Step();
        // The load builds a new Home, so the fixture's pointer has to be looked up again before
        // the next visit uses it.
        f.home = f.world.Find<Home>("Home");
    }
}

TEST(HomeDemo, TheBuyButtonOpensTheFullGamesStorePageInItsAppOrElseOnTheWeb) {
    HomeScene f;
    std::vector<std::string> opened;
    // The lambda holds a reference to the local list, so the previous opener must be put back
    // before the test returns.
    auto previous = engine::Application::SetUrlOpener([&opened](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    auto& bridge = engine::test::FakeAndroidBridge::Install();
    PressButton("BuyButton");
    EXPECT_EQ(bridge.Calls(), std::vector<std::string>{"StartViewIntent " + HomeLinks::FullEdition.appLink});
    EXPECT_TRUE(opened.empty()) << "the store app showed it";

    engine::AndroidBridge::Install(std::make_unique<engine::DesktopAndroidBridge>());  // no store app
    PressButton("BuyButton");
    // Comparing the whole list also proves that the earlier press through the app added no
    // address.
    EXPECT_EQ(opened, std::vector<std::string>{HomeLinks::FullEdition.webAddress});
    EXPECT_NE(HomeLinks::FullEdition.webAddress, HomeLinks::DemoEdition.webAddress);
    engine::Application::SetUrlOpener(std::move(previous));
}

TEST(HomeDemo, CourseTwoExplainsTheDemoAndTheLaterCoursesNeverOpen) {
    HomeScene f;
    // High scores on all six courses rule out a lack of progress as the reason a course stays
    // closed.
    for (int course = 1; course <= 6; ++course) Level::Instance()->SetScoreForLevel(course, 30000);
    OpenPlayMenu(f);
    for (const std::string prefix : {"OnePlayer", "TwoPlayers"}) {
        PressButton(prefix + "Tab");
        EXPECT_TRUE(f.Widget<engine::Button>((prefix + "Level2").c_str()).Interactable()) << prefix;
        for (int course = 3; course <= 6; ++course)
            EXPECT_FALSE(f.Widget<engine::Button>((prefix + "Level" + std::to_string(course)).c_str()).Interactable())
                << prefix << " course " << course;
    }
    // The loop above ends on the two-player tab.
    PressButton("OnePlayerTab");
    PressButton("OnePlayerLevel2");
    auto& dialog = f.Widget<UIDialog>("DemoInfoDialog");
    EXPECT_TRUE(dialog.IsVisible());
    EXPECT_NE(dialog.transform().Find("Message")->gameObject().GetComponent<engine::Text>()->GetText().find("demo"), std::string::npos);
    PressButton("DemoInfoDialog/BottomButton");
    EXPECT_FALSE(dialog.IsVisible());

    // Even sent straight to the controller, the later courses do nothing.
    for (const char* message : {"OnOnePlayerLevel3Clicked", "OnOnePlayerLevel4Clicked", "OnOnePlayerLevel5Clicked",
                                "OnOnePlayerLevel6Clicked"}) {
        // SendMessage bypasses the button and its Interactable state, and the two steps give a
        // wrongly started scene load time to show.
        f.home->gameObject().SendMessage(message);
        f.world.Step(2);
        EXPECT_TRUE(f.Open("PlayMenu")) << message;
        EXPECT_FALSE(dialog.IsVisible()) << message;
        EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "HomeScene") << message;
    }
}

}  // namespace
}  // namespace game
