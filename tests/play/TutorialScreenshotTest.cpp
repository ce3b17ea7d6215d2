// Draws a tutorial message on the first course, in landscape and in portrait, as PNG files
// to be looked at: the box centred between the thumbstick and the action area, or under the
// top bar, and under the pause menu while that shows.
#include "play/Tutorial.h"

#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/gui/RectTransform.h"
#include "play/GameController.h"
#include "player/Player.h"
#include "support/ScreenLayout.h"
#include "support/ShotWindow.h"
#include "ui/UIDialog.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace game {
namespace {

struct Orientation {
    const char* name;
    int width, height;
};

class TutorialScreenshot : public ::testing::TestWithParam<Orientation> {
protected:
    void SetUp() override {
        window = std::make_unique<engine::test::ShotWindow>(GetParam().width, GetParam().height, "TutorialScreenshot");
        if (!window->HasWindow()) GTEST_SKIP() << "no GL window: " << window->WindowError();
        engine::SceneManager::LoadScene("level1");
        window->Step(2);
    }
    void TearDown() override { engine::Time::SetTimeScale(1); }

    void Shoot(const std::string& name) {
        auto frame = window->Frame();
        ASSERT_TRUE(frame);
        std::string error;
        EXPECT_TRUE(window->Save(*frame, "tutorial_" + name + "_" + GetParam().name + ".png", error)) << error;
    }

    std::unique_ptr<engine::test::ShotWindow> window;
};

TEST_P(TutorialScreenshot, AnIntroductionAndAStopOfTheBackflip) {
    engine::GameObject::Find("Canvas/GetReadyDialog")->GetComponent<UIDialog>()->UpperButtonPressed();  // practice
    Player& athlete = *engine::GameObject::Find("Player")->GetComponent<Player>();
    const float unitX = engine::GameObject::Find("TutorialUnits/TutorialBackflip")->transform().Position().x;
    athlete.SetSpawnPointAt(unitX + 1, 0);
    athlete.ResetPlayer();
    window->Step(60);
    ASSERT_EQ(Tutorial::Instance()->CurrentTutorialType(), TutorialType::Backflip);
    Shoot("introduction");
    engine::GameObject& box = *engine::GameObject::Find("Canvas/TutorialPanel/MessageBox");
    const engine::test::ScreenBox placed = engine::test::BoxOf(engine::RectTransform::Require(box));
    EXPECT_NEAR((placed.left + placed.right) / 2, GetParam().width / 2.0f, 1) << "centred on the screen";

    // The pause menu covers the message: its buttons are drawn over the box, not under it.
    auto* controller = engine::GameObject::Find("GameController")->GetComponent<GameController>();
    controller->ShowGameMenu();
    window->Step(40);
    Shoot("under_the_menu");
    EXPECT_LT(engine::GameObject::Find("Canvas/TutorialPanel")->transform().SiblingIndex(),
              engine::GameObject::Find("Canvas/GameMenu")->transform().SiblingIndex());
    controller->HideGameMenu();
    window->Step(1);

    athlete.SetControllerAction(true);
    athlete.Action();
    window->Step(1);
    athlete.SetControllerAction(false);
    for (int i = 0; i < 60 && engine::Time::TimeScale() != 0; ++i) window->Step(1);
    ASSERT_EQ(engine::Time::TimeScale(), 0);
    Shoot("stop");
}

INSTANTIATE_TEST_SUITE_P(Orientations, TutorialScreenshot,
                         ::testing::Values(Orientation{"landscape", 1280, 720}, Orientation{"portrait", 720, 1280}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game
