/*
 * Drives one-player runs on the first course by calling the dialogs' button handlers and the
 * controller's event handlers directly, then checks what ends up in the results dialogs, the score
 * store and the game clock. The fixture loads the scene, steps it once and looks up the controller
 * and player; each of its tests then picks a mode in the get-ready dialog before it sets lives or
 * score. The bottom button there starts a freestyle run, while the middle one leads on to the
 * difficulty dialog. The beginner test builds its own scene for each case instead, because it
 * needs a fresh course for both outcomes.
 */
#include "play/GameController.h"

#include "level/GameObjective.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/gui/Text.h"
#include "platform/l10n/Localization.h"
#include "player/Player.h"
#include "services/Level.h"
#include "support/VirtualInput.h"
#include "support/World.h"
#include "ui/UIDialog.h"

#include <gtest/gtest.h>

#include <string>

namespace game {
namespace {

using engine::test::VirtualInput;

// Looks the dialog up afresh in the loaded scene, so a World must be alive and its Canvas must
// hold a dialog of that name: the result is dereferenced at once.
UIDialog& Dialog(const std::string& name) {
    return *engine::GameObject::Find("Canvas/" + name)->GetComponent<UIDialog>();
}
std::string Message(const std::string& dialog) {
    return engine::GameObject::Find("Canvas/" + dialog + "/Message")->GetComponent<engine::Text>()->GetText();
}

// The first course in one-player play, past the get-ready dialog.
class GameControllerScore : public testing::Test {
protected:
    GameControllerScore() : keyboard(VirtualInput::AddKeyboard()) {
        world.Step();
        controller = world.Find<GameController>("GameController");
        player = world.Find<Player>("Player");
    }
    // A lost run leaves time slowed to a quarter. Putting it back here also covers a test that
    // stops early at a failed ASSERT, so the next one starts at normal speed.
    ~GameControllerScore() override { engine::Time::SetTimeScale(1); }

    // Members are built in declaration order, so the scene is loaded before the constructor adds
    // the keyboard and looks up the two objects below.
    engine::test::World world{"level1"};
    engine::Keyboard& keyboard;
    GameController* controller = nullptr;
    Player* player = nullptr;
};

TEST_F(GameControllerScore, TheEndOfAFreestyleRunShowsScoreBonusAndTotal) {
    Dialog("GetReadyDialog").BottomButtonPressed();
    struct Case { int lives, score; const char* text; };
    // The bonus is 5000, 3000 or 1000 for three, two or one lives left: 1200 points with two lives
    // make 1200 + 3000 = 4200. A score of zero earns no bonus even with three lives, and its
    // message is the score line alone.
    for (Case c : {Case{3, 1200, "Score: 1200\nLives bonus: 5000\n\nTotal: 6200"},
                   Case{2, 1200, "Score: 1200\nLives bonus: 3000\n\nTotal: 4200"},
                   Case{1, 10, "Score: 10\nLives bonus: 1000\n\nTotal: 1010"}, Case{3, 0, "Score: 0"}}) {
        SCOPED_TRACE(c.text);
        player->SetLives(c.lives);
        player->SetScore(c.score);
        // Reports the end of the time directly, which spares each case the sixty seconds of play.
        controller->OnTimeEnded();
        EXPECT_TRUE(Dialog("ResultsSuccessDialog").IsVisible());
        EXPECT_EQ(Message("ResultsSuccessDialog"), c.text);
        EXPECT_FALSE(controller->inputActions().Player().Action().Enabled());
        // Closed again so that the next case's visibility check proves a new opening and not a
        // leftover one.
        Dialog("ResultsSuccessDialog").Hide();
    }
}

TEST_F(GameControllerScore, AFreestyleRunCountsDownFromSixtyAndEndsInItsResults) {
    Dialog("GetReadyDialog").BottomButtonPressed();
    world.Step();
    // Finds the label on each call, so every check reads the text as it stands after the latest
    // step.
    auto label = [] { return engine::GameObject::Find("Canvas/FreestyleTimer")->GetComponent<engine::Text>()->GetText(); };
    const std::string prefix = engine::Localization::Get("Strings", "freestyle_timer");
    EXPECT_EQ(label(), prefix + "60");
    // About 29.5 seconds are left now, and the label still reads 30.
    world.StepSeconds(30.5f);
    EXPECT_EQ(label(), prefix + "30");
    EXPECT_FALSE(Dialog("ResultsSuccessDialog").IsVisible());
    // The two waits add up to 60.5 seconds, just past the end. The final text has a decimal,
    // unlike the whole seconds before it.
    world.StepSeconds(30);
    EXPECT_EQ(label(), prefix + "0.0");
    EXPECT_TRUE(Dialog("ResultsSuccessDialog").IsVisible());
    EXPECT_FALSE(controller->inputActions().Player().Action().Enabled());
    Dialog("ResultsSuccessDialog").MiddleButtonPressed();  // retry counts down again
    world.Step();
    EXPECT_EQ(label(), prefix + "60");
    EXPECT_TRUE(controller->inputActions().Player().Action().Enabled());
}

TEST_F(GameControllerScore, AFreestyleRunLostBeforeTheTimeIsUpEndsInTheFailedResultsOnly) {
    Dialog("GetReadyDialog").BottomButtonPressed();
    world.Step();
    player->SetLives(0);
    // The test plays both parts: it first sets the lives, then reports the change that makes the
    // controller end the run.
    controller->OnLifesNumberChanged(0);
    world.StepSeconds(2);  // the death music plays on past the time
    // The time running out after the loss must not turn the lost run into a success. No key is
    // pressed in this test, so the failed results come up without an action release.
    controller->OnTimeEnded();
    EXPECT_TRUE(Dialog("ResultsFailedDialog").IsVisible());
    EXPECT_FALSE(Dialog("ResultsSuccessDialog").IsVisible());
}

TEST_F(GameControllerScore, ALostRunSlowsTimeAndTheActionReleaseShowsTheFailedResults) {
    Dialog("GetReadyDialog").MiddleButtonPressed();
    Dialog("DifficultyDialog").BottomButtonPressed();
    world.Step();
    player->SetScore(100);
    player->SetLives(0);
    controller->OnLifesNumberChanged(0);
    world.Step(60);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.25f);
    // The physics step shrinks by the same quarter as the clock, which keeps one physics step to a
    // frame of 1/60 second.
    EXPECT_FLOAT_EQ(engine::Time::FixedDeltaTime(), 0.25f / 60);
    // The score is already on record here, before the results dialog is asked for.
    EXPECT_GE(Level::Instance()->GetScoreForLevel(1), 100);

    // Press and release go into separate frames, so the input system sees the key held before it
    // is let go.
    VirtualInput::Press(keyboard, engine::Key::Space);
    world.Step();
    VirtualInput::Release(keyboard, engine::Key::Space);
    world.Step();
    ASSERT_TRUE(Dialog("ResultsFailedDialog").IsVisible());
    // The shortfall is worked out from the level's own threshold, so the test survives a change of
    // it: if the first star took 1000 points, the message would say 900 points short.
    const int short_ = Level::Instance()->GetMinimumScoreForLevel(1) - 100;
    EXPECT_EQ(Message("ResultsFailedDialog"),
              "Score: 100\nNo stars\n\n" + std::to_string(short_) + " points short of the first star");

    // Practice from where the athlete lies: lives back, time back to normal.
    Dialog("ResultsFailedDialog").MiddleButtonPressed();
    world.Step();
    EXPECT_FALSE(Dialog("ResultsFailedDialog").IsVisible());
    EXPECT_TRUE(player->Practice());
    EXPECT_EQ(player->Lives(), 3);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1);
    EXPECT_TRUE(controller->inputActions().Player().Action().Enabled());
}

TEST_F(GameControllerScore, CompletingTheLastAdvancedObjectiveWinsWithTheLivesBonusStored) {
    Dialog("GetReadyDialog").MiddleButtonPressed();
    Dialog("DifficultyDialog").BottomButtonPressed();  // advanced
    world.Step();
    player->SetScore(500);
    auto objectives = engine::GameObject::FindObjectsOfType<GameObjective>();
    // With fewer than two objectives the loop below would check nothing.
    ASSERT_GE(objectives.size(), 2u);
    // Stops before the last objective. Writing i + 1 on the left avoids subtracting from an
    // unsigned size.
    for (size_t i = 0; i + 1 < objectives.size(); ++i) {
        objectives[i]->SetCompleted(true);
        controller->OnPlayerCompletedObjective(player, objectives[i]);
        EXPECT_FALSE(Dialog("ResultsSuccessDialog").IsVisible());
    }
    objectives.back()->SetCompleted(true);
    controller->OnPlayerCompletedObjective(player, objectives.back());
    ASSERT_TRUE(Dialog("ResultsSuccessDialog").IsVisible());
    // 500 points plus the 5000 for three untouched lives. The star count comes from the level
    // service, so no star threshold is written down here.
    const int stars = Level::Instance()->GetStarsForLevelAndScore(1, 5500);
    EXPECT_EQ(Message("ResultsSuccessDialog"),
              "Score: 500\nLives bonus: 5000\n\nTotal: 5500\n" + engine::Localization::Get("Strings", "stars" + std::to_string(stars)));
    // What is stored is the total with the bonus, not the bare 500.
    EXPECT_EQ(Level::Instance()->GetScoreForLevel(1), 5500);
}

// Beginner play: completing an objective puts the athlete at the next beginner objective a
// second later, unless the course is restarted meanwhile.
TEST(GameControllerBeginner, IsHandedOnToTheNextObjectiveUnlessARestartComesFirst) {
    for (bool restart : {false, true}) {
        SCOPED_TRACE(restart ? "restarted" : "handed on");
        engine::test::World scene("level1");
        scene.Step();
        auto* gc = scene.Find<GameController>("GameController");
        auto* athlete = scene.Find<Player>("Player");
        Dialog("GetReadyDialog").MiddleButtonPressed();
        Dialog("DifficultyDialog").MiddleButtonPressed();  // beginner
        scene.Step(30);
        auto* first = engine::GameObject::Find("Objective_e1")->GetComponent<GameObjective>();
        ASSERT_TRUE(first->Beginner());
        const float startX = athlete->X();
        first->SetCompleted(true);
        gc->OnPlayerCompletedObjective(athlete, first);
        EXPECT_FALSE(Dialog("ResultsSuccessDialog").IsVisible());
        if (restart) {
            // Thirty frames are half a second, so the restart falls inside the one-second wait
            // before the athlete is moved.
            scene.Step(30);
            gc->OnRestartButtonPressed();
        }
        // Another 1.5 seconds take both cases past the moment the move was due. After a restart
        // the athlete must still be at the start then.
        scene.Step(90);
        if (restart) {
            EXPECT_NEAR(athlete->X(), startX, 0.5f);
        } else {
            EXPECT_NEAR(athlete->X(), 63, 1);  // the second objective's node, 3 before it
        }
    }
}

}  // namespace
}  // namespace game
