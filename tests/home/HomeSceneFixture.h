#pragma once

#include "home/Home.h"
#include "platform/app/Screen.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/gui/CanvasGroup.h"
#include "support/World.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace game::test {

// A 1 s glide and the frame that puts it at its target.
inline constexpr int GlideFrames = 62;

inline void ExpectAt(engine::Vector3 actual, engine::Vector3 expected, const std::string& what) {
    EXPECT_FLOAT_EQ(actual.x, expected.x) << what;
    EXPECT_FLOAT_EQ(actual.y, expected.y) << what;
    EXPECT_FLOAT_EQ(actual.z, expected.z) << what;
}

// The home scene after its first frame, on a screen of the given size (1280 x 720,
// landscape, unless told); `beforeLoad` runs in the fresh world before the scene loads
// (stored preferences, a games-service fake, devices).
struct HomeScene {
    explicit HomeScene(const std::function<void()>& beforeLoad = {}, int width = 1280, int height = 720) {
        engine::Screen::SetSize(width, height);
        if (beforeLoad) beforeLoad();
        engine::SceneManager::LoadScene("HomeScene");
        world.Step();
        home = world.Find<Home>("Home");
    }
    ~HomeScene() {
        engine::Screen::SetSize(1280, 720);
        engine::Time::SetTimeScale(1);
    }
    HomeScene(const HomeScene&) = delete;
    HomeScene& operator=(const HomeScene&) = delete;

    engine::test::World world;
    Home* home = nullptr;

    template <class T>
    T& Widget(const char* name) {
        T* found = world.Find<T>(name);
        if (!found) throw std::runtime_error(std::string("no ") + name + " in the home scene");
        return *found;
    }
    engine::Transform& Camera() { return engine::GameObject::Find("Main Camera")->transform(); }
    bool Open(const char* panel) { return Widget<engine::CanvasGroup>(panel).Alpha() == 1; }

    void OpenHomeMenu() {
        home->OnMenuClicked();
        world.StepSeconds(0.6f);
    }
    void OpenCharacterPanel() {
        OpenHomeMenu();
        home->OnCharacterClicked();
        world.Step(GlideFrames);
    }
};

}  // namespace game::test
