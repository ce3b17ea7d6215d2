// The first course's chained objectives played from the keyboard: the third one, where a
// beginner's backflip springs for free into the jump that finishes it, and the last, whose
// finish only a jump chained from its chain area reaches.
#include "level/GameObjective.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/SilentAudioDevice.h"
#include "platform/core/GameObject.h"
#include "platform/gui/Text.h"
#include "player/Player.h"
#include "support/ScriptedPlayer.h"
#include "support/World.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace game {
namespace {

using test::ScriptedPlayer;
using Button = ScriptedPlayer::Button;

// The first course in the chosen game, the athlete standing `beforeStart` short of the
// objective's centre, where a spawn point the player set there would put it.
class ChainedCourse {
public:
    ChainedCourse(Button difficulty, const char* objectiveName, float beforeStart) {
        world.Step(30);
        player.Choose("GetReadyDialog", Button::Middle);
        player.Choose("DifficultyDialog", difficulty);
        objectiveObject = engine::GameObject::Find(objectiveName);
        objective = objectiveObject->GetComponent<GameObjective>();
        athlete().SetSpawnPointAt(objectiveObject->transform().Position().x - beforeStart, 0);
        athlete().ResetPlayer();
        world.Step(60);
        engine::Audio::Current().Silent()->ClearPlays();
    }

    Player& athlete() { return player.Athlete(); }
    bool ChainGuideShown() { return objectiveObject->transform().Find("ChainArea")->gameObject().ActiveSelf(); }
    bool MultiFlipSounded() {
        const auto& plays = engine::Audio::Current().Silent()->Plays();
        return std::any_of(plays.begin(), plays.end(), [](const engine::AudioPlayRecord& play) {
            return play.clip && play.clip->Name() == "sounds/MultiFlip";
        });
    }
    // The multiplier the trick popup shows, or "" when it shows none.
    std::string PopupMultiplier() {
        engine::GameObject* label = engine::GameObject::Find("Canvas/TrickScore/TrickScoreMultiplierText");
        return label ? label->GetComponent<engine::Text>()->GetText() : "";
    }
    bool StepUntilCompleted() { return player.StepUntil([&] { return objective->Completed(); }, 120); }

    engine::test::World world{"level1"};
    ScriptedPlayer player{world};
    engine::GameObject* objectiveObject = nullptr;
    GameObjective* objective = nullptr;
};

TEST(ChainedObjectives, ABeginnersBackflipSpringsForFreeFromTheChainAreaIntoTheFinish) {
    ChainedCourse course(Button::Middle, "Objective_e3", 0);
    Player& athlete = course.athlete();
    ASSERT_EQ(athlete.Objective(), course.objective);
    EXPECT_TRUE(course.ChainGuideShown()) << "the chain area shows while the objective is current";
    const float stamina = athlete.Stamina();

    course.player.StandingBackflipIntoFreeChain(0);
    ASSERT_TRUE(course.StepUntilCompleted()) << "landed at " << athlete.X() << " in state " << static_cast<int>(athlete.State());
    EXPECT_TRUE(course.MultiFlipSounded()) << "the chained take-off used the chain area";
    EXPECT_FLOAT_EQ(athlete.Stamina(), stamina) << "the free chain costs no stamina";
    EXPECT_EQ(course.PopupMultiplier(), "2");
    EXPECT_GT(athlete.Score(), 2000) << "both tricks, paid twice";
}

// From a running front flip that comes down in the chain area: held into a chained running
// jump it reaches the finish; without the chain the landing there drops the objective.
TEST(ChainedObjectives, TheLastFinishIsReachedOnlyByAJumpChainedFromItsChainArea) {
    for (const bool chained : {true, false}) {
        SCOPED_TRACE(chained ? "chained" : "not chained");
        ChainedCourse course(Button::Bottom, "Objective_4", 3.2f);
        Player& athlete = course.athlete();
        const float stamina = athlete.Stamina();
        if (chained)
            course.player.RunningFrontflipChained(ScriptedPlayer::FrontflipRun, 0);
        else
            course.player.RunningFrontflip(true, ScriptedPlayer::FrontflipRun, 0);
        EXPECT_EQ(course.StepUntilCompleted(), chained) << "landed at " << athlete.X();
        EXPECT_EQ(athlete.State(), PlayerState::BackflipStand);
        EXPECT_EQ(course.MultiFlipSounded(), chained);
        if (chained) {
            EXPECT_NEAR(athlete.Stamina(), stamina - 20, 0.5f) << "a chain by the button costs 20 stamina";
            EXPECT_EQ(course.PopupMultiplier(), "2");
        } else {
            EXPECT_EQ(athlete.Objective(), nullptr) << "dropped";
            EXPECT_EQ(athlete.Score(), 0);
        }
    }
}

}  // namespace
}  // namespace game
