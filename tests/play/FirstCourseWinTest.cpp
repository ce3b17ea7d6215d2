// The first course won from the keyboard and mouse, as a player does: from the get-ready
// dialog through every objective of the chosen game to the success results.
#include "level/GameObjective.h"
#include "platform/core/GameObject.h"
#include "platform/gui/Text.h"
#include "player/Player.h"
#include "support/ScriptedPlayer.h"
#include "support/World.h"
#include "ui/UIDialog.h"

#include <gtest/gtest.h>

#include <string>

namespace game {
namespace {

using engine::Key;
using test::ScriptedPlayer;
using Button = ScriptedPlayer::Button;

// Places on the first course (tools/level/courses.py).
constexpr float ObjectiveE1 = 42, LedgeFoot = 57.6f, ObjectiveE2 = 66, OutOfThePool = 93.5f, ObjectiveE3 = 126;
constexpr float BeforeObstacle = 136.5f, Objective4 = 154;

class FirstCourseWin : public testing::Test {
protected:
    FirstCourseWin() { world.Step(30); }

    bool Completed(const char* objective) {
        return engine::GameObject::Find(objective)->GetComponent<GameObjective>()->Completed();
    }
    UIDialog& Dialog(const std::string& name) {
        return *engine::GameObject::Find("Canvas/" + name)->GetComponent<UIDialog>();
    }
    bool Won() { return Dialog("ResultsSuccessDialog").IsVisible(); }
    std::string ResultsText() {
        return engine::GameObject::Find("Canvas/ResultsSuccessDialog/Message")->GetComponent<engine::Text>()->GetText();
    }
    void Choose(Button difficulty) {
        ASSERT_TRUE(Dialog("GetReadyDialog").IsVisible());
        player.Choose("GetReadyDialog", Button::Middle);  // play
        ASSERT_TRUE(Dialog("DifficultyDialog").IsVisible());
        player.Choose("DifficultyDialog", difficulty);
        ASSERT_FALSE(Dialog("DifficultyDialog").IsVisible());
    }
    // A standing backflip from inside the objective's start area.
    void BackflipAt(float startX) {
        ASSERT_TRUE(player.WalkTo(startX));
        player.StandingBackflip();
    }

    engine::test::World world{"level1"};
    ScriptedPlayer player{world};
};

TEST_F(FirstCourseWin, TheBeginnerGameIsHandedFromObjectiveToObjective) {
    Choose(Button::Middle);
    Player& athlete = player.Athlete();
    // The third one's backflip comes down in its chain area and springs into a free chained jump.
    struct Visit {
        const char* objective;
        bool chained;
    };
    for (const Visit& visit : {Visit{"Objective_e1", false}, Visit{"Objective_e2", false}, Visit{"Objective_e3", true}}) {
        SCOPED_TRACE(visit.objective);
        ASSERT_TRUE(player.WalkTo(engine::GameObject::Find(visit.objective)->transform().Position().x));
        if (visit.chained)
            player.StandingBackflipIntoFreeChain();
        else
            player.StandingBackflip();
        ASSERT_TRUE(Completed(visit.objective)) << "landed at " << athlete.X();
        // A second later the athlete stands before the next one.
        world.Step(90);
    }
    ASSERT_TRUE(Won());
    EXPECT_EQ(athlete.Lives(), 3);
    EXPECT_NE(ResultsText().find("Total"), std::string::npos) << ResultsText();
}

TEST_F(FirstCourseWin, TheAdvancedGameIsWonAlongTheWholeCourse) {
    Choose(Button::Bottom);
    Player& athlete = player.Athlete();

    // A running front flip into the first finish.
    ASSERT_TRUE(player.WalkTo(ObjectiveE1 - 3.2f));
    player.RunningFrontflip();
    ASSERT_TRUE(Completed("Objective_e1")) << "landed at " << athlete.X();

    // Up the ledge, a backflip on top.
    ASSERT_TRUE(player.WalkTo(LedgeFoot));
    player.Tap(Key::W);
    ASSERT_TRUE(player.StepUntil([&] { return athlete.State() == PlayerState::Stand && athlete.Y() > 2; }, 240));
    BackflipAt(ObjectiveE2);
    ASSERT_TRUE(Completed("Objective_e2")) << "landed at " << athlete.X();

    // Off the ledge into the pool, across it, up the slope onto the bank and on with a front flip.
    player.Press(Key::D);
    ASSERT_TRUE(player.StepUntil([&] { return athlete.State() == PlayerState::SwimStill; }, 600));
    player.Release(Key::D);
    world.Step();
    player.Press(Key::D);
    ASSERT_TRUE(player.StepUntil([&] { return athlete.X() >= OutOfThePool; }, 900));
    player.Frontflip(true);
    ASSERT_EQ(athlete.State(), PlayerState::BackflipStand);

    // Over the trampoline and the elevator to the third objective.
    BackflipAt(ObjectiveE3);
    ASSERT_TRUE(Completed("Objective_e3")) << "landed at " << athlete.X();

    // A running front flip over the obstacle, then the last objective: a running front flip
    // into its chain area, chained into a running jump that comes down in the finish.
    ASSERT_TRUE(player.WalkTo(BeforeObstacle));
    player.RunningFrontflip();
    ASSERT_EQ(athlete.State(), PlayerState::BackflipStand);
    ASSERT_TRUE(player.WalkTo(Objective4 - 3.2f));
    player.RunningFrontflipChained();
    ASSERT_TRUE(Won()) << "landed at " << athlete.X() << " in state " << static_cast<int>(athlete.State());
    EXPECT_EQ(athlete.Lives(), 3);
}

}  // namespace
}  // namespace game
