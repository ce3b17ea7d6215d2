/*
 * Checks the vibration service against a fake Android bridge that logs the calls made to it and
 * the effects played. The bridge must be installed before the first Haptics::Instance call,
 * because creation is when the vibrator is fetched and the three effects are made. The pulses then
 * play those ready-made effects, provided the switch is on. Further tests take away the vibrator
 * or let the making of effects fail partway, and check that creation still completes.
 */
#include "services/Haptics.h"

#include "platform/core/SceneManager.h"
#include "platform/prefs/PlayerPrefs.h"
#include "services/GameSettings.h"
#include "support/FakeAndroidBridge.h"
#include "support/World.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::test::FakeAndroidBridge;
using game::Haptics;

bool SameEffects(const std::vector<engine::VibrationEffect>& a, const std::vector<engine::VibrationEffect>& b) {
    // Comparing the sizes first keeps the loop from reading past the end of `b`.
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].milliseconds != b[i].milliseconds || a[i].amplitude != b[i].amplitude) return false;
    return true;
}

void PlayAll(Haptics& haptics) {
    haptics.PlaySoft();
    haptics.PlayNormal();
    haptics.PlayHard();
}

TEST(Haptics, CreationMakesTheThreeEffectsInOrderAndPulsesPlayThem) {
    engine::test::World world;
    auto& bridge = FakeAndroidBridge::Install();
    Haptics* haptics = Haptics::Instance();
    // The three effects last equally long and differ in amplitude: 20 for soft, 40 for normal and
    // 80 for hard.
    EXPECT_EQ(bridge.Calls(), (std::vector<std::string>{"GetVibrator", "CreateOneShot 5 20", "CreateOneShot 5 40", "CreateOneShot 5 80"}));
    ASSERT_TRUE(haptics->HapticsEnabled());
    PlayAll(*haptics);
    EXPECT_TRUE(SameEffects(bridge.Vibrations(), {{5, 20}, {5, 40}, {5, 80}}));
    EXPECT_EQ(haptics->gameObject().Name(), "Haptics");
}

TEST(Haptics, SwitchedOffNoPulseCallsTheBridge) {
    engine::test::World world;
    auto& bridge = FakeAndroidBridge::Install();
    Haptics* haptics = Haptics::Instance();
    haptics->SetHapticsEnabled(false);
    // Creation has already called the bridge; clearing the log leaves just what the pulses would
    // add.
    bridge.ClearCalls();
    PlayAll(*haptics);
    EXPECT_TRUE(bridge.Calls().empty());
}

TEST(Haptics, TheSwitchFollowsTheStoredSettingWhicheverIsMadeFirst) {
    // Each stored value is tried with either service made first, six worlds in all. 7 must read as
    // off, since 1 is the one value that means on.
    for (int stored : {1, 0, 7}) {
        for (bool settingsFirst : {false, true}) {
            engine::test::World world;
            engine::PlayerPrefs::SetInt("Haptics", stored);
            FakeAndroidBridge::Install();
            if (settingsFirst) game::GameSettings::Instance();
            Haptics* haptics = Haptics::Instance();
            EXPECT_EQ(haptics->HapticsEnabled(), stored == 1) << stored << " " << settingsFirst;
            EXPECT_EQ(game::GameSettings::Instance()->HapticsEnabled(), stored == 1);
            EXPECT_EQ(engine::GameObject::FindObjectsOfType<Haptics>().size(), 1u);
            EXPECT_EQ(engine::GameObject::FindObjectsOfType<game::GameSettings>().size(), 1u);
        }
    }
}

TEST(Haptics, WithoutAVibratorCreationCompletesAndPulsesDoNothing) {
    engine::test::World world;
    engine::PlayerPrefs::SetInt("Haptics", 1);
    auto& bridge = FakeAndroidBridge::Install({.hasVibrator = false});
    Haptics* haptics = Haptics::Instance();
    EXPECT_TRUE(haptics->HapticsEnabled());
    EXPECT_EQ(bridge.Calls(), std::vector<std::string>{"GetVibrator"});
    PlayAll(*haptics);
    // Still the single GetVibrator call from creation, so the three pulses did not reach the
    // bridge.
    EXPECT_EQ(bridge.Calls().size(), 1u);
}

TEST(Haptics, WhenThePlatformCannotMakeAnEffectTheSwitchIsStillSet) {
    engine::test::World world;
    // The first effect is made and the second fails, so of the three pulses the soft one alone is
    // heard.
    auto& bridge = FakeAndroidBridge::Install({.effectsBeforeFailure = 1});
    Haptics* haptics = Haptics::Instance();
    EXPECT_TRUE(haptics->HapticsEnabled());
    PlayAll(*haptics);
    EXPECT_TRUE(SameEffects(bridge.Vibrations(), {{5, 20}}));
}

TEST(Haptics, OneInstanceSurvivesSceneLoadsAndASecondRemovesItself) {
    engine::test::World world;
    auto& bridge = FakeAndroidBridge::Install();
    Haptics* haptics = Haptics::Instance();
    engine::SceneManager::LoadScene("HomeScene");
    EXPECT_EQ(Haptics::Instance(), haptics);
    auto* second = engine::GameObject::Create("Another")->AddComponent<Haptics>();
    engine::Ref<engine::GameObject> secondObject = &second->gameObject();
    world.Step();
    EXPECT_FALSE(secondObject);
    // The remaining instance must still play its own effect after the second one was removed.
    haptics->PlayNormal();
    EXPECT_TRUE(SameEffects(bridge.Vibrations(), {{5, 40}}));
}

}  // namespace
