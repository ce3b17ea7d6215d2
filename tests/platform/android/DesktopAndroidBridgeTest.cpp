#include "platform/android/DesktopAndroidBridge.h"

#include "platform/android/AndroidBridge.h"
#include "platform/android/GamepadRumble.h"
#include "support/FakeAndroidBridge.h"
#include "support/World.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using engine::DesktopAndroidBridge;

TEST(DesktopAndroidBridge, EachEngineStartsWithTheDesktopBridge) {
    {
        engine::test::World world;
        engine::test::FakeAndroidBridge::Install();
        EXPECT_NE(dynamic_cast<engine::test::FakeAndroidBridge*>(&engine::AndroidBridge::Current()), nullptr);
    }
    engine::test::World world;
    EXPECT_NE(dynamic_cast<DesktopAndroidBridge*>(&engine::AndroidBridge::Current()), nullptr);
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
    vibrator->Vibrate({-1, 1000});
    EXPECT_FALSE(engine::RumbleCurrentGamepad(0.5f, 5));
}

TEST(DesktopAndroidBridge, GoingToTheBackgroundWithoutAWindowReportsNothingToHide) {
    engine::test::World world;
    EXPECT_FALSE(DesktopAndroidBridge().MoveTaskToBack());
}

TEST(DesktopAndroidBridge, GoingToTheBackgroundFindsTheGameWindow) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("game", 0, 0, 64, 64, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (context) {
        EXPECT_TRUE(DesktopAndroidBridge().MoveTaskToBack());
        SDL_GL_MakeCurrent(window, nullptr);
        SDL_GL_DeleteContext(context);
    }
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (!context) GTEST_SKIP() << "no GL context here: " << SDL_GetError();
}

}  // namespace
