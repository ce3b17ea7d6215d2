#include "play/GameController.h"

#include "platform/core/GameObject.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "support/World.h"

#include <gtest/gtest.h>

#include <string>

namespace game {
namespace {

float Width(const std::string& path) {
    return engine::GameObject::Find(path)->GetComponent<engine::RectTransform>()->Rect().width;
}
std::string ScoreText() { return engine::GameObject::Find("Canvas/Score")->GetComponent<engine::Text>()->GetText(); }

TEST(GameControllerHud, ScoreShowsSixDigitsAndTheBarsFillByTheReportedShare) {
    engine::test::World world("level1");
    world.Step();
    auto* controller = world.Find<GameController>("GameController");

    controller->OnTotalScoreChanged(120);
    EXPECT_EQ(ScoreText(), "000120");
    controller->OnTotalScoreChanged(1234567);
    EXPECT_EQ(ScoreText(), "1234567");

    const float full = Width("Canvas/LifeBarBackground") - 1;
    struct Case { int lives; float share; };
    for (Case c : {Case{5, 1}, Case{3, 1}, Case{1, 1.0f / 3}, Case{-1, 0}}) {
        SCOPED_TRACE(c.lives);
        controller->OnLifesNumberChanged(c.lives);
        EXPECT_NEAR(Width("Canvas/LifeBarBackground/LifeBarForeground"), full * c.share, 0.01f);
    }
    controller->OnStaminaChanged(0.5f);
    EXPECT_NEAR(Width("Canvas/StaminaBarBackground/StaminaBarForeground"),
                (Width("Canvas/StaminaBarBackground") - 1) * 0.5f, 0.01f);
}

}  // namespace
}  // namespace game
