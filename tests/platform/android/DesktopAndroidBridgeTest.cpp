/*
 * Covers the bridge that answers the Android calls when the game runs on a desktop: vibration goes
 * to the current gamepad, links are declined and going to the background acts on the game window.
 * Tests that touch gamepads or the installed bridge need a World, as that sets up the engine they
 * belong to. Cases with no gamepad or no window check that the calls do nothing and report false.
 */
#include "platform/android/DesktopAndroidBridge.h"

#include "platform/android/AndroidBridge.h"
#include "platform/android/GamepadRumble.h"
#include "platform/input/Gamepad.h"
#include "platform/input/InputSystem.h"
#include "platform/render/GLWindow.h"
#include "support/FakeAndroidBridge.h"
#include "support/World.h"

#include <SDL.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <utility>
#include <vector>

namespace {

using engine::DesktopAndroidBridge;

TEST(DesktopAndroidBridge, EachEngineStartsWithTheDesktopBridge) {
    {
        engine::test::World world;
        // The fake replaces the bridge of this engine. The inner scope ends that engine before the
        // next World starts, which must then not inherit the fake.
        engine::test::FakeAndroidBridge::Install();
        EXPECT_NE(dynamic_cast<engine::test::FakeAndroidBridge*>(&engine::AndroidBridge::Current()), nullptr);
    }
    engine::test::World world;
    EXPECT_NE(dynamic_cast<DesktopAndroidBridge*>(&engine::AndroidBridge::Current()), nullptr);
}

TEST(DesktopAndroidBridge, PulsesRumbleTheCurrentGamepad) {
    engine::test::World world;
    auto& input = *engine::InputSystem::Instance();
    auto& silent = input.AddDevice<engine::Gamepad>("Old pad");
    auto& current = input.AddDevice<engine::Gamepad>("New pad");
    std::vector<std::pair<float, std::uint32_t>> pulses;
    current.SetRumbleMotor([&](float strength, std::uint32_t ms) {
        pulses.emplace_back(strength, ms);
        return true;
    });
    // The pad added last is the current one, so the pulse below has to reach the motor set on it.
    ASSERT_EQ(engine::Gamepad::Current(), &current);
    DesktopAndroidBridge bridge;
    bridge.GetVibrator()->Vibrate({5, 255});
    ASSERT_EQ(pulses.size(), 1u);
    // Amplitude runs up to 255 and the motor takes 0 to 1, so 255 arrives as 1.0; the 5 ms pass
    // through unchanged.
    EXPECT_FLOAT_EQ(pulses[0].first, 1.0f);
    EXPECT_EQ(pulses[0].second, 5u);
    EXPECT_FALSE(silent.Rumble(1, 5));  // a pad without a motor cannot rumble
}

TEST(DesktopAndroidBridge, LinksNeverOpenInAnAppSoCallersUseTheWebAddress) {
    DesktopAndroidBridge bridge;
    for (const char* link : {"market://details?id=com.example.game", "https://example.com", "fb://page/1", ""})
        EXPECT_FALSE(bridge.StartViewIntent(link)) << link;
}

TEST(DesktopAndroidBridge, PulsesWithoutAGamepadDoNothing) {
    engine::test::World world;
    DesktopAndroidBridge bridge;
    auto vibrator = bridge.GetVibrator();
    ASSERT_NE(vibrator, nullptr);
    const auto effect = bridge.CreateOneShot(5, 40);
    ASSERT_TRUE(effect);
    EXPECT_EQ(effect->milliseconds, 5);
    EXPECT_EQ(effect->amplitude, 40);
    vibrator->Vibrate(*effect);
    // A negative duration and an amplitude above 255 must be harmless too.
    vibrator->Vibrate({-1, 1000});
    EXPECT_FALSE(engine::RumbleCurrentGamepad(0.5f, 5));
}

TEST(DesktopAndroidBridge, GoingToTheBackgroundWithoutAWindowReportsNothingToHide) {
    engine::test::World world;
    EXPECT_FALSE(DesktopAndroidBridge().MoveTaskToBack());
}

TEST(DesktopAndroidBridge, GoingToTheBackgroundFindsTheGameWindow) {
    // The last argument 0 keeps a video driver that the environment has already chosen.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    std::string error;
    auto window = engine::GLWindow::Open("game", 64, 64, error);
    if (!window) GTEST_SKIP() << "no GL window here: " << error;
    EXPECT_TRUE(DesktopAndroidBridge().MoveTaskToBack());
}

}  // namespace
