/*
 * Builds a game menu in code, without a level, and checks how it fills its tabs and passes changes
 * on to the settings, sound and haptics services. The fixture makes the panel and its widgets
 * first and adds the menu last, since the menu takes hold of them when it is created. Tests then
 * call PrepareControls or PrepareSettings, as opening a tab would, and read the widgets by name.
 * Stored preferences are the shared state, so the tests look at whether a key exists as well as at
 * its value.
 */
#include "platform/audio/AudioSource.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Selectable.h"
#include "platform/gui/Text.h"
#include "platform/l10n/Localization.h"
#include "platform/prefs/PlayerPrefs.h"
#include "play/GameMenu.h"
#include "services/GameSettings.h"
#include "services/Haptics.h"
#include "services/SoundManager.h"
#include "support/UiKit.h"
#include "support/VirtualInput.h"
#include "support/World.h"
#include "ui/Checkbox.h"
#include "ui/UISlider.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game {
namespace {

using engine::PlayerPrefs;
using engine::Vector2;

// The controls tab's labels and the entries they show without a gamepad.
struct ControlLabel {
    // The name of the label's object in the panel, which is also how the tests find it.
    const char* name;
    // A key into the string table, not the text shown.
    const char* onScreenKey;
};
constexpr ControlLabel ControlLabels[] = {
    {"ActionValue", "action_button"},  {"MoveValue", "left_thumbstick"},  {"Backflip1Value", "left_bumper"},
    {"Backflip2Value", "right_bumper"}, {"SprintValue", "left_thumbstick"}, {"BackpackValue", "d-pad_down"},
    {"ResetValue", "d-pad_up"},         {"LunarGravityValue", "left_trigger"}, {"SlomoValue", "right_trigger"},
    {"CameraValue", "eye_button"},
};

std::string Entry(const char* key) { return engine::Localization::Get("Strings", key); }

// The menu panel over the whole screen with its ten value labels, a sound slider 400 wide at
// the centre (the knob stands for v at screen x 455 + v x 370), the haptics checkbox and the
// collisions checkbox inside its own group.
struct MenuFixture {
    // Comes first because the elements below are created in this world.
    engine::test::World world;
    engine::test::UiKit ui;
    engine::GameObject& panel = ui.Element("GameMenu", nullptr, {}, {}, {0, 0}, {1, 1}, false);
    engine::GameObject* collisionsGroup = nullptr;
    GameMenu* menu = nullptr;

    MenuFixture() {
        panel.AddComponent<engine::CanvasGroup>();
        for (const ControlLabel& label : ControlLabels)
            ui.Element(label.name, &panel, {}, {200, 30}, {0.5f, 0.5f}, {0.5f, 0.5f}, false).AddComponent<engine::Text>();
        engine::GameObject& slider = ui.Element("SoundSlider", &panel, {}, {400, 40}, {0.5f, 0.5f}, {0.5f, 0.5f}, false);
        engine::GameObject& track = ui.Element("Track", &slider, {}, {}, {0, 0}, {1, 1});
        auto& trackRect = engine::RectTransform::Require(track);
        trackRect.SetPivot({0, 0.5f});
        // Set after the pivot moves to the left edge, so that zero lines the track up with the
        // slider.
        trackRect.SetAnchoredPosition({});
        // The knob starts 15 in from the left end. On a screen 1280 wide the slider begins at 640
        // - 200 = 440, which puts value 0 at 455, and 15 kept free at both ends leaves 400 - 30 =
        // 370 to travel.
        ui.Element("Knob", &track, {15, 0}, {40, 40}, {0, 0.5f}, {0, 0.5f});
        slider.AddComponent<engine::Selectable>()->SetNavigation(engine::Selectable::NavigationMode::Vertical);
        slider.AddComponent<UISlider>();
        ui.Element("HapticsButton", &panel, {0, -100}, {60, 60}).AddComponent<Checkbox>();
        collisionsGroup = &ui.Element("CollisionsGroup", &panel, {0, -200}, {60, 60}, {0.5f, 0.5f}, {0.5f, 0.5f}, false);
        ui.Element("CollisionsButton", collisionsGroup, {}, {60, 60}).AddComponent<Checkbox>();
        // Added after all the widgets, because the menu finds its group and hides the collisions
        // checkbox at creation.
        menu = panel.AddComponent<GameMenu>();
        world.Step();
    }

    template <class T>
    T* Widget(const char* name) { return world.Find<T>(name); }
    std::string Label(const char* name) { return Widget<engine::Text>(name)->GetText(); }
};

TEST(GameMenu, TakesItsPanelsGroupAndHidesTheCollisionsCheckboxAtCreation) {
    MenuFixture f;
    EXPECT_EQ(f.menu->GameMenuCanvasGroup(), f.panel.GetComponent<engine::CanvasGroup>());
    EXPECT_FALSE(f.collisionsGroup->ActiveSelf());
    // Hiding the group must not lose the checkbox inside it: the menu still holds it and can show
    // it later.
    ASSERT_NE(f.menu->CollisionsCheckbox(), nullptr);
    EXPECT_EQ(f.menu->CollisionsCheckbox()->gameObject().Name(), "CollisionsButton");
    f.menu->SetCollisionsCheckboxVisible(true);
    EXPECT_TRUE(f.collisionsGroup->ActiveSelf());
}

TEST(GameMenu, ControlsTabNamesTheOnScreenControlsOrTheConnectedPadsButtons) {
    MenuFixture f;
    f.menu->PrepareControls();
    for (const ControlLabel& label : ControlLabels) EXPECT_EQ(f.Label(label.name), Entry(label.onScreenKey)) << label.name;

    // Looked up afresh each time the tab opens: a pad connected since then names its own buttons.
    engine::test::VirtualInput::AddGamepad("Pad", engine::Gamepad::FaceButtonNames::PlayStation());
    f.world.Step();
    f.menu->PrepareControls();
    EXPECT_EQ(f.Label("ActionValue"), Entry("cross"));
    // Sprint shares the thumbstick with moving on the screen but has a button of its own on a pad,
    // while the move entry stays the same.
    EXPECT_EQ(f.Label("SprintValue"), Entry("square"));
    EXPECT_EQ(f.Label("CameraValue"), Entry("triangle"));
    EXPECT_EQ(f.Label("MoveValue"), Entry("left_thumbstick"));
}

TEST(GameMenu, SettingsTabShowsTheStoredSettingsWithoutStoringOrReporting) {
    struct Case {
        bool storeVolume;
        float volume;
        float expected;
    };
    // The second case stores nothing, so its volume of 0 goes unused and the slider must fall back
    // to full volume.
    for (const Case c : {Case{true, 0.3f, 0.3f}, Case{false, 0, 1}}) {
        MenuFixture f;
        if (c.storeVolume) PlayerPrefs::SetFloat(SoundManager::SoundVolumeKey, c.volume);
        GameSettings::Instance()->SetHapticsEnabled(false);
        GameSettings::Instance()->SetCollisionsEnabled(true);
        std::vector<bool> reports;
        // Collects change events, to prove that filling in the tab does not look like a user's
        // click.
        f.Widget<Checkbox>("HapticsButton")->OnCheckboxChanged.AddListener([&](bool on) { reports.push_back(on); });

        f.menu->PrepareSettings(false);
        EXPECT_FLOAT_EQ(f.Widget<UISlider>("SoundSlider")->Value(), c.expected);
        // Showing the fallback of 1 must not write it: the key exists afterwards just where the
        // case stored it.
        EXPECT_EQ(PlayerPrefs::HasKey(SoundManager::SoundVolumeKey), c.storeVolume);
        EXPECT_FALSE(f.Widget<Checkbox>("HapticsButton")->IsOn());
        // The stored setting is on, yet the checkbox stays off until the tab is prepared with
        // true.
        EXPECT_FALSE(f.menu->CollisionsCheckbox()->IsOn());  // one-player play leaves it alone
        EXPECT_TRUE(reports.empty());

        f.menu->PrepareSettings(true);
        EXPECT_TRUE(f.menu->CollisionsCheckbox()->IsOn());
    }
}

TEST(GameMenu, TheSliderStoresAndAppliesTheVolumeOnlyWhenTheDragEnds) {
    MenuFixture f;
    f.menu->PrepareSettings(false);
    auto* slider = f.Widget<UISlider>("SoundSlider");
    std::vector<bool> storedWhileMoving;
    // Notes at each move whether the volume key exists yet, since a check after the drag could not
    // tell when it was written.
    slider->OnSlideMoved.AddListener([&](float) { storedWhileMoving.push_back(PlayerPrefs::HasKey(SoundManager::SoundVolumeKey)); });

    // The drag ends at x = 640, which is (640 - 455) / 370 = 0.5 on the slider.
    f.ui.Drag(f.ui.CenterOf(f.panel.transform().Find("SoundSlider/Track/Knob")->gameObject()),
              {{800, 360}, {700, 360}, {640, 360}});
    // Without a recorded move the loop below would pass while checking nothing.
    ASSERT_FALSE(storedWhileMoving.empty());
    for (bool stored : storedWhileMoving) EXPECT_FALSE(stored);
    const float ended = slider->Value();
    EXPECT_NEAR(ended, 0.5f, 0.01f);
    // The fallback of -1 is no possible volume, so a missing key cannot pass for a stored one.
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat(SoundManager::SoundVolumeKey, -1), ended);
    auto sources = SoundManager::Instance()->GetComponents<engine::AudioSource>();
    ASSERT_FALSE(sources.empty());
    EXPECT_FLOAT_EQ(sources[0]->Volume(), ended);
}

TEST(GameMenu, TheHapticsCheckboxSwitchesTheStoredSettingAndTheService) {
    MenuFixture f;
    f.menu->PrepareSettings(false);
    auto* haptics = f.Widget<Checkbox>("HapticsButton");
    // Toggle flips whatever is there, so the checks below hold only if the box starts out on.
    ASSERT_TRUE(haptics->IsOn());
    haptics->Toggle();
    EXPECT_FALSE(GameSettings::Instance()->HapticsEnabled());
    EXPECT_FALSE(Haptics::Instance()->HapticsEnabled());
    // Each read gives the opposite of the expected value as its fallback, so it fails if nothing
    // was stored: 1 where 0 is expected, then 0 where 1 is.
    EXPECT_EQ(PlayerPrefs::GetInt(GameSettings::HapticsKey, 1), 0);
    haptics->Toggle();
    EXPECT_EQ(PlayerPrefs::GetInt(GameSettings::HapticsKey, 0), 1);
}

}  // namespace
}  // namespace game
