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
#include "support/SceneShot.h"
#include "ui/UIDialog.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace game {
namespace {

using engine::test::ScreenSize;

class TutorialScreenshot : public engine::test::SceneShot {
protected:
    TutorialScreenshot() : SceneShot("level1", "tutorial") {}

    void TearDown() override { engine::Time::SetTimeScale(1); }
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
                         ::testing::Values(ScreenSize{"landscape", 1280, 720}, ScreenSize{"portrait", 720, 1280}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game
