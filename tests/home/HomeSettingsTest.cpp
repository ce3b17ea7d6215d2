/*
 * Runs the home scene's settings, reset dialog, outside links and games sign-in, and checks what
 * reaches the stored preferences, the live settings and the fakes. What has to exist when the
 * scene starts, such as a pad, a stored value or a queued sign-in answer, goes into the fixture's
 * callback, which runs before the load. The tests then call the controller's handlers or a
 * control's own methods directly and step the world until the menu, glide or service answer has
 * come. The URL opener, the Android bridge and the games service are swapped through static calls,
 * not passed to the scene.
 */
#include "home/HomeLinks.h"
#include "home/HomeSceneFixture.h"
#include "platform/android/AndroidBridge.h"
#include "platform/android/DesktopAndroidBridge.h"
#include "platform/app/Application.h"
#include "platform/games/FakeGamesClient.h"
#include "platform/games/GamesService.h"
#include "platform/gui/Button.h"
#include "platform/gui/EventSystem.h"
#include "platform/prefs/PlayerPrefs.h"
#include "services/GameSettings.h"
#include "services/Level.h"
#include "support/FakeAndroidBridge.h"
#include "support/VirtualInput.h"
#include "ui/Checkbox.h"
#include "ui/UIDialog.h"
#include "ui/UISlider.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace game {
namespace {

using engine::PlayerPrefs;
using engine::SignInStatus;
using engine::test::VirtualInput;
using test::ExpectAt;
using test::GlideFrames;
using test::HomeScene;

// Collects the web addresses handed to the system's browser while it lives.
struct OpenedAddresses {
    // SetUrlOpener returns the opener it replaces, which is kept for the destructor. The lambda
    // holds `this`, so the object must stay in place while installed; `urls` is declared before
    // `_previous` and is therefore ready before the lambda can be called.
    OpenedAddresses()
        : _previous(engine::Application::SetUrlOpener([this](const std::string& url) {
              urls.push_back(url);
              return true;
          })) {}
    ~OpenedAddresses() { engine::Application::SetUrlOpener(std::move(_previous)); }
    std::vector<std::string> urls;

private:
    engine::Application::UrlOpener _previous;
};

// A bridge whose calls into the platform throw, as a failing platform layer might.
class ThrowingBridge final : public engine::AndroidBridge {
public:
    // Only StartViewIntent throws; the other calls answer that there is nothing to use. An
    // exception that got past a link button's handler would end the test before its address check.
    std::shared_ptr<engine::Vibrator> GetVibrator() override { return nullptr; }
    std::optional<engine::VibrationEffect> CreateOneShot(std::int64_t, int) override { return std::nullopt; }
    bool StartViewIntent(const std::string&) override { throw std::runtime_error("no activity"); }
    bool MoveTaskToBack() override { return false; }
};

// Builds eight numbered records of which the first `achieved` are marked done: Backflips(2) marks
// 1 and 2 and leaves 3 to 8 open, Backflips(0) marks none.
std::vector<engine::AchievementRecord> Backflips(int achieved) {
    std::vector<engine::AchievementRecord> records;
    for (int i = 1; i <= 8; ++i) records.push_back({"achievement_backflip_" + std::to_string(i), i <= achieved});
    return records;
}

TEST(HomeSettings, TheSoundVolumeIsStoredOnReleaseAndOnEachNavigationStep) {
    engine::Gamepad* pad = nullptr;
    HomeScene f([&pad] { pad = &VirtualInput::AddGamepad(); });
    f.OpenHomeMenu();
    auto& slider = f.Widget<UISlider>("SoundSlider");
    EXPECT_FLOAT_EQ(slider.Value(), 1) << "a fresh start plays at full volume";
    // Setting the value alone must not write the preference; only a release or a navigation step
    // does.
    slider.SetValue(0.4f);  // the knob moving
    EXPECT_FALSE(PlayerPrefs::HasKey("SoundVolume"));

    // The stick moves whichever control is selected, so the slider has to be selected first.
    engine::EventSystem::Current()->SetSelectedGameObject(&slider.gameObject());
    VirtualInput::Move(pad->LeftStick(), {-1, 0});
    f.world.Step();
    // Centring the stick before the next frame keeps this to a single step of 0.05, from 0.4 to
    // 0.35.
    VirtualInput::Move(pad->LeftStick(), {0, 0});
    f.world.Step();
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("SoundVolume", -1), 0.35f);
    // Raises the event without calling SetValue, so the 0.8 that the slider shows after the menu
    // reopens has to come from the stored preference.
    slider.OnSlideEnded.Invoke(0.8f);  // a drag let go
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("SoundVolume", -1), 0.8f);

    f.home->OnHomeMenuBackClicked();
    f.OpenHomeMenu();
    EXPECT_FLOAT_EQ(slider.Value(), 0.8f) << "the tab shows the stored volume again";
}

TEST(HomeSettings, TheHapticsCheckboxShowsAndSwitchesTheSetting) {
    // Stored before the load, so the checkbox has to start from the preference and not from a
    // default of its own.
    HomeScene f([] { PlayerPrefs::SetInt("Haptics", 0); });
    f.OpenHomeMenu();
    auto& checkbox = f.Widget<Checkbox>("HapticsButton");
    EXPECT_FALSE(checkbox.IsOn());
    checkbox.Toggle();
    EXPECT_TRUE(GameSettings::Instance()->HapticsEnabled());
    // The fallback of -1 tells a missing key from a stored 0.
    EXPECT_EQ(PlayerPrefs::GetInt("Haptics", -1), 1);
}

TEST(HomeSettings, ResettingProgressAsksFirstThenClearsEveryCourse) {
    HomeScene f([] {
        for (int level = 1; level <= 6; ++level) PlayerPrefs::SetInt("Level" + std::to_string(level) + "Score", 9000);
    });
    f.OpenHomeMenu();
    auto& dialog = f.Widget<UIDialog>("ResetProgressDialog");
    f.home->ShowResetProgressDialog();
    EXPECT_TRUE(dialog.IsVisible());
    // The bottom button cancels and the middle one confirms. Both close the dialog, so it has to
    // be shown again for the second answer.
    dialog.BottomButtonPressed();
    EXPECT_FALSE(dialog.IsVisible());
    EXPECT_EQ(Level::Instance()->GetScoreForLevel(1), 9000) << "cancelled";

    f.home->ShowResetProgressDialog();
    dialog.MiddleButtonPressed();
    EXPECT_FALSE(dialog.IsVisible());
    for (int level = 1; level <= 6; ++level) EXPECT_EQ(Level::Instance()->GetScoreForLevel(level), 0) << level;
}

// With a pad, the dialog offers its harmless answer first, and the selection comes back to the
// menu once it closes.
TEST(HomeSettings, APadAnswersTheResetDialogAndGetsTheMenuBack) {
    // The pad is connected before the scene loads, because the controller settles then whether a
    // pad's selection is shown.
    engine::Gamepad* pad = nullptr;
    HomeScene f([&pad] { pad = &VirtualInput::AddGamepad(); });
    PlayerPrefs::SetInt("Level1Score", 9000);
    f.OpenHomeMenu();
    auto& dialog = f.Widget<UIDialog>("ResetProgressDialog");
    auto selected = [] { return engine::EventSystem::Current()->CurrentSelectedGameObject(); };
    f.home->ShowResetProgressDialog();
    ASSERT_NE(selected(), nullptr);
    EXPECT_EQ(selected(), &dialog.BottomButton()->gameObject());
    // One frame on the south button presses the selected control, here the cancelling one; the
    // score of 9000 below shows that nothing was cleared.
    VirtualInput::Hold(f.world, pad->ButtonSouth(), 1);
    EXPECT_FALSE(dialog.IsVisible());
    EXPECT_EQ(Level::Instance()->GetScoreForLevel(1), 9000);
    // Stops the test on an empty selection, since the next line reads the name through the
    // pointer.
    ASSERT_NE(selected(), nullptr);
    EXPECT_EQ(selected()->Name(), "SettingsButton");
}

// Each link is tried against three bridges: one that takes no links, one that takes them, and one
// that throws. The first and the last must fall back to the web address, the second must not.
TEST(HomeSettings, EachLinkOpensInItsAppOrElseAsItsWebAddress) {
    struct Case {
        const char* name;
        void (Home::*open)();
        const HomeLinks::Link& link;
    };
    const Case cases[] = {
        {"buy", &Home::OnBuyClicked, HomeLinks::FullEdition}, {"review", &Home::OnReviewClicked, HomeLinks::DemoEdition},
        {"chat", &Home::OnDiscordClicked, HomeLinks::Chat},    {"social", &Home::OnFacebookClicked, HomeLinks::SocialProfile},
        {"photos", &Home::OnInstagreamClicked, HomeLinks::Photos}, {"stream", &Home::OnTwitchClicked, HomeLinks::Stream},
        {"video", &Home::OnYouTubeClicked, HomeLinks::Video},
    };
    // One scene serves the whole table; each block has its own OpenedAddresses, so its list starts
    // empty, and installs the bridge it needs before the press.
    HomeScene f;
    for (const Case& c : cases) {
        {
            OpenedAddresses opened;
            engine::AndroidBridge::Install(std::make_unique<engine::DesktopAndroidBridge>());  // no app takes links
            (f.home->*c.open)();
            EXPECT_EQ(opened.urls, std::vector<std::string>{c.link.webAddress}) << c.name << ": not a web address";
        }
        {
            OpenedAddresses opened;
            auto& bridge = engine::test::FakeAndroidBridge::Install();
            (f.home->*c.open)();
            // Comparing the whole list also rules out a second call to the bridge.
            EXPECT_EQ(bridge.Calls(), std::vector<std::string>{"StartViewIntent " + c.link.appLink}) << c.name;
            EXPECT_TRUE(opened.urls.empty()) << c.name << ": the app showed it";
        }
        {
            OpenedAddresses opened;
            engine::AndroidBridge::Install(std::make_unique<ThrowingBridge>());
            (f.home->*c.open)();
            EXPECT_EQ(opened.urls, std::vector<std::string>{c.link.webAddress}) << c.name << " with a failing bridge";
        }
    }
    // The chat link has one address for both routes, so the table alone could not tell them apart
    // by their text.
    EXPECT_EQ(HomeLinks::Chat.appLink, HomeLinks::Chat.webAddress);
}

TEST(HomeSettings, TheReviewButtonGlidesToTheDefaultViewAndTheBuyButtonDoesNot) {
    HomeScene f;
    // Catches the addresses of both buttons, so neither press reaches a real browser.
    OpenedAddresses opened;
    f.OpenCharacterPanel();
    // Read only after OpenCharacterPanel has stepped through the whole glide; an earlier position
    // would still be changing and could not serve as a reference.
    const engine::Vector3 athleteView = f.Camera().Position();
    f.home->OnBuyClicked();
    // Waits as long as a glide would take, so a camera set moving by the buy button would be seen
    // away from the athlete.
    f.world.Step(GlideFrames);
    ExpectAt(f.Camera().Position(), athleteView, "buy");
    f.home->OnReviewClicked();
    f.world.Step(GlideFrames);
    ExpectAt(f.Camera().Position(), {0, 6, -30}, "review");
}

// Sign-in at start: the player level becomes the number of achieved backflip achievements
// (kept between 1 and 2), never below the stored one; a failed automatic sign-in gets one
// manual attempt, and a failed manual attempt no other.
TEST(HomeSettings, SignInTakesThePlayerLevelFromTheBackflipsWithoutLoweringIt) {
    struct Case {
        const char* name;
        std::vector<SignInStatus> signIns;
        engine::AchievementList loaded;
        int storedLevel, level, manualSignIns;
    };
    // The expected level is the larger of the stored level and the clamped count: three backflips
    // with 1 stored give 2, one backflip with 2 stored stays 2, none gives 1. An empty `loaded`
    // stands for a load that failed and leaves the level alone.
    const Case cases[] = {
        {"no backflip yet", {SignInStatus::Success}, Backflips(0), 1, 1, 0},
        {"two backflips", {SignInStatus::Success}, Backflips(2), 1, 2, 0},
        {"a level earned in play stays", {SignInStatus::Success}, Backflips(1), 2, 2, 0},
        {"the load fails", {SignInStatus::Success}, std::nullopt, 1, 1, 0},
        {"manual after a failed automatic", {SignInStatus::InternalError, SignInStatus::Success}, Backflips(3), 1, 2, 1},
        {"cancelled twice: asked once", {SignInStatus::Canceled, SignInStatus::Canceled}, Backflips(3), 1, 1, 1},
    };
    for (const Case& c : cases) {
        engine::FakeGamesClient* games = nullptr;
        HomeScene f([&] {
            games = &engine::GamesService::Install(std::make_unique<engine::FakeGamesClient>());
            // The answers are used in order, the first by the automatic sign-in and the second by
            // the manual attempt that follows a failure.
            for (SignInStatus status : c.signIns) games->QueueSignInStatus(status);
            games->SetLoadedAchievements(c.loaded);
            PlayerPrefs::SetInt("PlayerLevel", c.storedLevel);
        });
        // Gives the sign-in, a possible manual attempt and the achievements load frames in which
        // to finish.
        f.world.Step(10);
        EXPECT_EQ(GameSettings::Instance()->PlayerLevel(), c.level) << c.name;
        EXPECT_EQ(PlayerPrefs::GetInt("PlayerLevel"), c.level) << c.name;
        EXPECT_EQ(games->AutomaticSignIns(), 1) << c.name;
        EXPECT_EQ(games->ManualSignIns(), c.manualSignIns) << c.name;
    }
}

TEST(HomeSettings, TheGamesButtonSignsInWhenSignedOutAndElseOpensTheDialog) {
    engine::FakeGamesClient* games = nullptr;
    HomeScene f([&games] {
        games = &engine::GamesService::Install(std::make_unique<engine::FakeGamesClient>());
        // Three refusals are needed: for the automatic sign-in, for the manual attempt it leads
        // to, and for the button's own.
        for (int i = 0; i < 3; ++i) games->QueueSignInStatus(SignInStatus::Canceled);
    });
    f.world.Step(5);
    auto& dialog = f.Widget<UIDialog>("PlayGamesDialog");
    f.home->OnSocialClicked();
    f.world.Step(5);
    EXPECT_EQ(games->ManualSignIns(), 2) << "the one after the automatic sign-in, and the button's";
    EXPECT_FALSE(dialog.IsVisible());

    games->SetSignedIn(true);
    f.home->OnSocialClicked();
    EXPECT_TRUE(dialog.IsVisible());
    EXPECT_FALSE(f.Open("TitlePanel"));
    // Neither button closes the dialog, so both can be pressed in a row; the two counts then show
    // one screen of each kind.
    dialog.UpperButtonPressed();
    dialog.MiddleButtonPressed();
    EXPECT_EQ(games->AchievementsScreens(), 1);
    EXPECT_EQ(games->LeaderboardScreens(), 1);
    EXPECT_TRUE(dialog.IsVisible()) << "the service's screens open over the dialog";
    dialog.BottomButtonPressed();
    EXPECT_FALSE(dialog.IsVisible());
    EXPECT_TRUE(f.Open("TitlePanel"));

    // Opened from the home menu, the dialog gives the home menu back, not the title.
    f.OpenHomeMenu();
    // The dialog has to remember which panel it covered: closing it earlier gave the title back,
    // and here it must give the home menu.
    f.home->OnSocialClicked();
    EXPECT_FALSE(f.Open("HomeMenu"));
    dialog.BottomButtonPressed();
    EXPECT_TRUE(f.Open("HomeMenu"));
    EXPECT_FALSE(f.Open("TitlePanel"));
}

// A level can start while the games service still works: what it reports afterwards reaches
// only the stored services, never the home scene that asked.
TEST(HomeSettings, ResultsArrivingAfterTheSceneIsGoneTouchNothingOfIt) {
    struct Case {
        const char* name;
        SignInStatus status;
        bool signInBeforeLeaving;  // else the sign-in's own result comes late
        int level;
    };
    // In the first case the failure itself arrives late, which in a living home scene would lead
    // to a manual attempt. In the second the sign-in succeeds in time but its load arrives late,
    // and the two backflips still raise the level to 2.
    for (const Case& c : {Case{"a failed sign-in", SignInStatus::InternalError, false, 1},
                          Case{"a late achievements load", SignInStatus::Success, true, 2}}) {
        engine::FakeGamesClient* games = nullptr;
        HomeScene f([&] {
            games = &engine::GamesService::Install(std::make_unique<engine::FakeGamesClient>());
            games->QueueSignInStatus(c.status);
            games->SetLoadedAchievements(Backflips(2));
            games->HoldCompletions(true);
        });
        // Lets only the held sign-in through; holding stays on, so the load it starts is counted
        // but its result waits.
        if (c.signInBeforeLeaving) {
            games->ReleaseCompletions();
            f.world.Step(2);
            ASSERT_EQ(games->Loads(), 1) << c.name;
        }
        engine::SceneManager::LoadScene("level0");
        f.world.Step();
        // Holding ends before the release, so that a request started by a released result would
        // not be held in its turn.
        games->HoldCompletions(false);
        games->ReleaseCompletions();
        f.world.Step(5);
        EXPECT_EQ(games->ManualSignIns(), 0) << c.name << ": no sign-in screen without the home scene";
        EXPECT_EQ(GameSettings::Instance()->PlayerLevel(), c.level) << c.name;
    }
}

}  // namespace
}  // namespace game
