/*
 * Checks the player's settings: how they are read from and written to the preferences, how
 * experience turns into levels, and which names the controls go by. The service takes its stored
 * values when it is created, so a test that needs particular ones writes them after building its
 * world and before the first call to Instance. The settings and the haptics service create each
 * other on demand, and the tests make sure one of each remains. The button names depend on the
 * device used last, which the later tests change by adding, using and removing virtual devices.
 */
#include "platform/input/Gamepad.h"
#include "platform/input/InputSystem.h"
#include "platform/l10n/Localization.h"
#include "platform/prefs/PlayerPrefs.h"
#include "services/GameSettings.h"
#include "services/Haptics.h"
#include "support/VirtualInput.h"
#include "support/World.h"

#include <gtest/gtest.h>

using engine::PlayerPrefs;
using game::GameSettings;

TEST(GameSettings, DefaultsWithNothingStored) {
    engine::test::World world;
    auto* settings = GameSettings::Instance();
    EXPECT_TRUE(settings->HapticsEnabled());
    EXPECT_TRUE(settings->CollisionsEnabled());
    EXPECT_EQ(settings->PlayerExperience(), 0);
    EXPECT_EQ(settings->PlayerLevel(), 1);
    EXPECT_TRUE(game::Haptics::Instance()->HapticsEnabled());
    EXPECT_EQ(GameSettings::LightColor(), engine::Color(0.909f, 0.894f, 0.855f, 1));
    EXPECT_EQ(GameSettings::Instance(), settings);
}

TEST(GameSettings, ExperienceCarriesToTheLevelUpAndDropsTheRest) {
    engine::test::World world;
    auto* settings = GameSettings::Instance();
    // One point short of the 25000 that level 1 needs, so the points are stored and the level
    // stays.
    EXPECT_FALSE(settings->AddExperience(24999));
    EXPECT_EQ(PlayerPrefs::GetInt("PlayerExperience"), 24999);
    // 24999 + 10 = 25009 passes the bar by 9; the level becomes 2 and the 9 left over are dropped,
    // so experience restarts at 0.
    EXPECT_TRUE(settings->AddExperience(10));
    EXPECT_EQ(settings->PlayerLevel(), 2);
    EXPECT_EQ(PlayerPrefs::GetInt("PlayerLevel"), 2);
    EXPECT_EQ(PlayerPrefs::GetInt("PlayerExperience"), 0);
    EXPECT_FLOAT_EQ(settings->GetPxperiencePercent(), 0);

    // At the top level nothing changes and nothing is stored.
    PlayerPrefs::SetInt("PlayerExperience", 77);
    // The 77 went straight to the preferences, past the service, so a write by AddExperience would
    // replace it and show here.
    EXPECT_FALSE(settings->AddExperience(5000));
    EXPECT_EQ(PlayerPrefs::GetInt("PlayerExperience"), 77);
}

TEST(GameSettings, PercentAndLevelClamping) {
    struct Case {
        int storedLevel, storedExperience;
        float percent;
    };
    // Level 1 is measured against 25000, so 12500 gives 50; level 2 against 50000, so 25000 gives
    // 50 as well. Too much experience stops at 100, a negative amount at 0, and a stored level
    // above the top one counts as full whatever the experience.
    for (auto c : {Case{1, 12500, 50}, Case{2, 0, 0}, Case{2, 25000, 50}, Case{1, 90000, 100}, Case{8, 10, 100}, Case{1, -50, 0}}) {
        // A new world for each case, because the values have to be in the preferences before the
        // service is created.
        engine::test::World world;
        PlayerPrefs::SetInt("PlayerLevel", c.storedLevel);
        PlayerPrefs::SetInt("PlayerExperience", c.storedExperience);
        EXPECT_FLOAT_EQ(GameSettings::Instance()->GetPxperiencePercent(), c.percent) << c.storedLevel << " " << c.storedExperience;
    }
    engine::test::World world;
    auto* settings = GameSettings::Instance();
    // Pairs of the level asked for and the level kept: 5 comes down to 2, while 0 and -3 come up
    // to 1.
    for (auto [set, stored] : {std::pair{5, 2}, std::pair{0, 1}, std::pair{-3, 1}, std::pair{2, 2}, std::pair{1, 1}}) {
        settings->SetPlayerLevel(set);
        EXPECT_EQ(PlayerPrefs::GetInt("PlayerLevel"), stored) << set;
        EXPECT_EQ(settings->PlayerLevel(), stored) << set;
    }
}

TEST(GameSettings, SwitchesAreStoredAndHapticsFollowsAtOnce) {
    engine::test::World world;
    auto* settings = GameSettings::Instance();
    settings->SetHapticsEnabled(false);
    EXPECT_EQ(PlayerPrefs::GetInt("Haptics"), 0);
    EXPECT_FALSE(game::Haptics::Instance()->HapticsEnabled());
    settings->SetCollisionsEnabled(false);
    EXPECT_EQ(PlayerPrefs::GetInt("Collisions"), 0);

    // Values other than 1 read as off at the next creation.
    PlayerPrefs::SetInt("Haptics", 7);
    PlayerPrefs::SetInt("Collisions", 1);
    // Destroying the object and stepping makes the next Instance call build a new service, which
    // reads the two values just stored.
    engine::GameObject::Destroy(&settings->gameObject());
    world.Step();
    EXPECT_FALSE(GameSettings::Instance()->HapticsEnabled());
    EXPECT_TRUE(GameSettings::Instance()->CollisionsEnabled());
}

TEST(GameSettings, HapticsFirstStillSettlesOnOnePairWithTheStoredSwitch) {
    engine::test::World world;
    PlayerPrefs::SetInt("Haptics", 0);
    // Haptics is asked for first, with no settings object made by the test, and must still come up
    // with the stored switch.
    auto* haptics = game::Haptics::Instance();
    EXPECT_FALSE(haptics->HapticsEnabled());
    EXPECT_EQ(engine::GameObject::FindObjectsOfType<GameSettings>().size(), 1u);
    EXPECT_EQ(engine::GameObject::FindObjectsOfType<game::Haptics>().size(), 1u);
}

TEST(GameSettings, ASecondSettingsObjectRemovesItself) {
    engine::test::World world;
    auto* first = GameSettings::Instance();
    // Gives the first object a state of its own, so the last check shows that the intruder did not
    // disturb it.
    first->AddExperience(100);
    auto* intruder = engine::GameObject::Create("Intruder");
    intruder->AddComponent<GameSettings>();
    world.Step();
    EXPECT_EQ(engine::GameObject::Find("Intruder"), nullptr);
    EXPECT_EQ(GameSettings::Instance(), first);
    EXPECT_EQ(first->PlayerExperience(), 100);
}

TEST(GameSettings, ButtonNamesFollowTheCurrentGamepad) {
    engine::test::World world;
    auto* settings = GameSettings::Instance();
    auto text = [](const char* key) { return engine::Localization::Get("Strings", key); };
    EXPECT_EQ(settings->GetActionButtonName(), text("action_button"));
    EXPECT_EQ(settings->GetCameraButtonName(), text("eye_button"));
    EXPECT_EQ(settings->GetSetSpawnButtonName(), text("and_hold_pin_button"));
    EXPECT_EQ(settings->GetMoveButtonName(), text("left_thumbstick"));

    auto& pad = engine::InputSystem::Instance()->AddDevice<engine::Gamepad>("Pad", engine::Gamepad::FaceButtonNames::PlayStation());
    EXPECT_EQ(settings->GetActionButtonName(), text("cross"));
    EXPECT_EQ(settings->GetSprintButtonName(), text("square"));
    EXPECT_EQ(settings->GetCameraButtonName(), text("triangle"));
    EXPECT_EQ(settings->GetSetSpawnButtonName(), text("d-pad_down"));
    EXPECT_EQ(settings->GetRespawnButtonName(), text("d-pad_up"));
    // The comparisons above would also hold if both sides merely echoed the key; this one rules
    // that out.
    EXPECT_NE(text("cross"), "cross");  // the table names the pad's buttons

    engine::InputSystem::Instance()->RemoveDevice(pad);
    EXPECT_EQ(settings->GetActionButtonName(), text("action_button"));
}

// Every control name is the input map's key while the keyboard is in use; a gamepad or a
// touchscreen used after it takes the names back to its own controls.
TEST(GameSettings, ButtonNamesAreTheKeysOfTheInputMapWhileTheKeyboardIsInUse) {
    using engine::test::VirtualInput;
    using ButtonName = std::string (GameSettings::*)() const;
    engine::test::World world;
    auto* settings = GameSettings::Instance();
    auto text = [](const char* key) { return engine::Localization::Get("Strings", key); };
    // Adding the keyboard is enough to put it in use; no key has been pressed when the next line
    // checks.
    engine::Keyboard& keyboard = VirtualInput::AddKeyboard();
    EXPECT_TRUE(GameSettings::IsKeyboardInUse());

    // Pointers to the getters paired with the literal key names, not looked up in the strings
    // table. F and R each appear twice, because two getters share the same key.
    const std::pair<ButtonName, const char*> keys[] = {
        {&GameSettings::GetActionButtonName, "Space"},       {&GameSettings::GetMoveButtonName, "W A S D"},
        {&GameSettings::GetBackflip1ButtonName, "1"},        {&GameSettings::GetBackflip2ButtonName, "2"},
        {&GameSettings::GetSprintButtonName, "Left Shift"},  {&GameSettings::GetBackpackButtonName, "F"},
        {&GameSettings::GetResetButtonName, "R"},            {&GameSettings::GetLunarGravityButtonName, "3"},
        {&GameSettings::GetSlomoButtonName, "4"},            {&GameSettings::GetCameraButtonName, "V"},
        {&GameSettings::GetClimbButtonName, "W"},            {&GameSettings::GetDownButtonName, "S"},
        {&GameSettings::GetRightButtonName, "D"},            {&GameSettings::GetSetSpawnButtonName, "F"},
        {&GameSettings::GetRespawnButtonName, "R"},
    };
    for (const auto& [name, key] : keys) EXPECT_EQ((settings->*name)(), key);

    engine::Touchscreen& touchscreen = VirtualInput::AddTouchscreen();
    // A touch takes the names away from the keyboard, although the keyboard stays connected.
    VirtualInput::Touch(touchscreen, 0, {100, 100});
    world.Step();
    EXPECT_FALSE(GameSettings::IsKeyboardInUse());
    EXPECT_EQ(settings->GetActionButtonName(), text("action_button"));
    EXPECT_EQ(settings->GetSetSpawnButtonName(), text("and_hold_pin_button"));

    VirtualInput::Press(keyboard, engine::Key::Space);
    world.Step();
    EXPECT_EQ(settings->GetActionButtonName(), "Space");

    // As with the keyboard, connecting the pad switches the names at once, without a step or a
    // press.
    engine::Gamepad& pad = VirtualInput::AddGamepad();
    EXPECT_FALSE(GameSettings::IsKeyboardInUse());
    EXPECT_EQ(settings->GetActionButtonName(), text("a"));
    EXPECT_EQ(settings->GetBackflip1ButtonName(), text("left_bumper"));

    // Space has been held since before the pad was added. Letting go of it is keyboard input too,
    // so the names return to the keys.
    VirtualInput::Release(keyboard, engine::Key::Space);  // the pad stays connected
    world.Step();
    EXPECT_EQ(settings->GetActionButtonName(), "Space");
    VirtualInput::Press(pad.ButtonSouth());
    world.Step();
    EXPECT_EQ(settings->GetActionButtonName(), text("a"));
}
