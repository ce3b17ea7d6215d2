/*
 * Checks which dialogs a level scene opens, and what each choice in them does to the player's mode
 * flags, the input maps and the objectives. LevelScene loads a scene and steps it once, which
 * brings up the first dialog; the tests then call the dialog's button handlers and read the result
 * through the controller and player. Athlete input and menu navigation trade places when play
 * starts. Every case gets a scene of its own, so no choice carries over from another.
 */
#include "play/GameController.h"

#include "level/GameObjective.h"
#include "platform/core/GameObject.h"
#include "player/Player.h"
#include "services/Level.h"
#include "support/World.h"
#include "ui/UIDialog.h"

#include <gtest/gtest.h>

#include <string>

namespace game {
namespace {

UIDialog& Dialog(const std::string& name) {
    return *engine::GameObject::Find("Canvas/" + name)->GetComponent<UIDialog>();
}

// A level scene started in one-player mode, before any choice.
struct LevelScene {
    // The step must come before any dialog is looked at, as the scene's first frame runs in it.
    // The pointers belong to the scene and are good only while the world lives.
    explicit LevelScene(const char* scene) : world(scene) {
        world.Step();
        controller = world.Find<GameController>("GameController");
        player = world.Find<Player>("Player");
    }
    bool PlayInput() { return controller->inputActions().Player().Action().Enabled(); }
    bool NavigateInput() { return controller->inputActions().UI().Navigate().Enabled(); }
    // Packs the three flags into a string of 0 and 1 in the order practice, freestyle, advanced,
    // so one comparison checks them all and a failure shows the whole state. Freestyle, for
    // instance, gives "011".
    std::string Flags() const {
        return std::to_string(player->Practice()) + std::to_string(player->Freestyle()) +
               std::to_string(player->Advanced());
    }

    engine::test::World world;
    GameController* controller = nullptr;
    Player* player = nullptr;
};

TEST(GameControllerDialogs, TheFirstCourseOpensGetReadyWithAthleteInputOff) {
    LevelScene level("level1");
    EXPECT_TRUE(Dialog("GetReadyDialog").IsVisible());
    EXPECT_FALSE(level.PlayInput());
    EXPECT_TRUE(level.NavigateInput());
    EXPECT_EQ(Level::Instance()->LevelNumber(), 1);
    // The level service takes its start position from where the athlete stands in the scene.
    EXPECT_FLOAT_EQ(Level::Instance()->StartPositionX(), level.player->X());
}

TEST(GameControllerDialogs, EachChoiceSetsTheFlagsAndStartsPlay) {
    struct Case {
        const char* name;
        // Pointers to the button handlers let each row of the table name the presses it makes.
        void (UIDialog::*getReady)();
        void (UIDialog::*difficulty)();  // null: play starts from the get-ready dialog
        const char* flags;               // practice, freestyle, advanced
    };
    // Practice and freestyle also set the advanced flag; of these four choices just beginner play
    // leaves it clear.
    for (const Case& c : {Case{"practice", &UIDialog::UpperButtonPressed, nullptr, "101"},
                          Case{"freestyle", &UIDialog::BottomButtonPressed, nullptr, "011"},
                          Case{"beginner", &UIDialog::MiddleButtonPressed, &UIDialog::MiddleButtonPressed, "000"},
                          Case{"advanced", &UIDialog::MiddleButtonPressed, &UIDialog::BottomButtonPressed, "001"}}) {
        SCOPED_TRACE(c.name);
        LevelScene level("level1");
        (Dialog("GetReadyDialog").*c.getReady)();
        EXPECT_FALSE(Dialog("GetReadyDialog").IsVisible());
        if (c.difficulty) {
            EXPECT_TRUE(Dialog("DifficultyDialog").IsVisible());
            // Opening the second dialog must not start play yet: athlete input stays off until the
            // difficulty is chosen.
            EXPECT_FALSE(level.PlayInput());
            (Dialog("DifficultyDialog").*c.difficulty)();
            EXPECT_FALSE(Dialog("DifficultyDialog").IsVisible());
        }
        level.world.Step();
        EXPECT_EQ(level.Flags(), c.flags);
        EXPECT_TRUE(level.PlayInput());
        EXPECT_FALSE(level.NavigateInput());
    }
}

TEST(GameControllerDialogs, FreestyleTakesEveryObjectiveOutOfPlay) {
    LevelScene level("level1");
    Dialog("GetReadyDialog").BottomButtonPressed();
    // Marking the objectives as completed is what takes them out of play, so the player is left
    // with no current one.
    for (auto* objective : engine::GameObject::FindObjectsOfType<GameObjective>())
        EXPECT_TRUE(objective->Completed()) << objective->gameObject().Name();
    EXPECT_EQ(level.player->Objective(), nullptr);
}

TEST(GameControllerDialogs, TutorialPracticeKeepsOnlyTheTutorialObjectives) {
    LevelScene level("level1");
    Dialog("GetReadyDialog").UpperButtonPressed();
    for (auto* objective : engine::GameObject::FindObjectsOfType<GameObjective>()) {
        const std::string& name = objective->gameObject().Name();
        // The tutorial objectives are told by the end of their object names. The others count as
        // completed and have their markers hidden.
        const bool tutorial = name.ends_with("e1") || name.ends_with("e2") || name.ends_with("e3");
        EXPECT_EQ(objective->Completed(), !tutorial) << name;
        EXPECT_EQ(objective->Marker()->ActiveSelf(), tutorial) << name;
    }
}

TEST(GameControllerDialogs, BeginnerPlayShowsOnlyTheBeginnerObjectivesMarkers) {
    LevelScene level("level1");
    Dialog("GetReadyDialog").MiddleButtonPressed();
    Dialog("DifficultyDialog").MiddleButtonPressed();
    // Here the objective's own beginner flag decides about the marker, not its name.
    for (auto* objective : engine::GameObject::FindObjectsOfType<GameObjective>())
        EXPECT_EQ(objective->Marker()->ActiveSelf(), objective->Beginner()) << objective->gameObject().Name();
}

TEST(GameControllerDialogs, TheSandboxOpensOnlyItsDialogWhosePlayStartsPractice) {
    LevelScene level("level0");
    EXPECT_TRUE(Dialog("GetReadySandboxDialog").IsVisible());
    EXPECT_FALSE(Dialog("GetReadyDialog").IsVisible());
    Dialog("GetReadySandboxDialog").BottomButtonPressed();
    // The same flags as practice on the first course. They are read without a step in between, so
    // the press takes effect at once.
    EXPECT_EQ(level.Flags(), "101");
    EXPECT_TRUE(level.PlayInput());
}

TEST(GameControllerDialogs, MenuRestartPutsTheAthleteBackAndReopensOnlyTheFirstDialog) {
    LevelScene level("level1");
    const float startX = level.player->X();
    Dialog("GetReadyDialog").MiddleButtonPressed();  // play: the difficulty dialog opens
    ASSERT_TRUE(Dialog("DifficultyDialog").IsVisible());
    // Restarts while the second dialog is open, the case where a dialog could be left on the
    // screen beside the first.
    level.controller->OnRestartButtonPressed();
    // Half a second for the athlete to come to rest at the start, hence the small tolerance on the
    // position below.
    level.world.Step(30);
    EXPECT_TRUE(Dialog("GetReadyDialog").IsVisible());
    EXPECT_FALSE(Dialog("DifficultyDialog").IsVisible());
    EXPECT_NEAR(level.player->X(), startX, 0.1f);
    EXPECT_EQ(level.player->Lives(), 3);
    EXPECT_FLOAT_EQ(level.controller->CameraZPosition(), -20);
}

}  // namespace
}  // namespace game
