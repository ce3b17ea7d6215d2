// The tutorial of the first course played from its first unit to its end dialog by a
// player at the keyboard who does what each message asks, at once or after reading it.
#include "play/Tutorial.h"

#include "play/GameController.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/EventSystem.h"
#include "platform/gui/Text.h"
#include "platform/l10n/Format.h"
#include "platform/l10n/Localization.h"
#include "player/Player.h"
#include "player/TestCourse.h"
#include "services/GameSettings.h"
#include "support/ScriptedPlayer.h"
#include "support/World.h"
#include "ui/UIDialog.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace game::test {
namespace {

using engine::Key;

std::string Entry(const std::string& key) { return engine::Localization::Get("Strings", key); }
// The messages name the keys that the player at the keyboard presses.
std::string WithAction(const std::string& key) { return engine::Format(Entry(key), "Space"); }

// How the player takes its time: frames standing in a unit before starting its trick, and
// frames at each stop before answering it (time stands still meanwhile).
struct Timing {
    int standFrames = 30;
    int answerFrames = 0;
};
void PrintTo(const Timing& t, std::ostream* out) { *out << "stand " << t.standFrames << ", answer " << t.answerFrames; }

class TutorialLesson {
public:
    explicit TutorialLesson(Timing timing = {}) : _timing(timing), _player(_world) {
        _world.Step();
        _player.Choose("GetReadyDialog", ScriptedPlayer::Button::Upper);  // Practice
        _tutorial = Tutorial::Instance();
    }
    ~TutorialLesson() { engine::Time::SetTimeScale(1); }

    ScriptedPlayer& player() { return _player; }
    Player& athlete() { return _player.Athlete(); }
    Tutorial& tutorial() { return *_tutorial; }
    GameController& controller() { return *_world.Find<GameController>("GameController"); }
    engine::test::World& world() { return _world; }

    const std::string& Message() const {
        return engine::GameObject::Find("Canvas/TutorialPanel/MessageBox/Text")->GetComponent<engine::Text>()->GetText();
    }
    bool PanelShown() const {
        return engine::GameObject::Find("Canvas/TutorialPanel")->GetComponent<engine::CanvasGroup>()->Alpha() == 1;
    }

    // Walks (or runs) right into the area of a unit, and lets go unless told to keep going.
    // Like a player, presses the direction again when a fall or a climb has stopped the walk.
    void WalkInto(TutorialType type, bool run = false, bool keepGoing = false) {
        _player.Press(Key::D);
        _world.Step();
        if (run) _player.Press(Key::LeftShift);
        int standing = 0;
        ASSERT_TRUE(_player.StepUntil([&] {
            standing = athlete().State() == PlayerState::Stand ? standing + 1 : 0;
            if (standing == 10) {
                _player.Tap(Key::D);
                _player.Press(Key::D);
            }
            return _tutorial->CurrentTutorialType() == type;
        }, 1500)) << "never reached unit " << static_cast<int>(type) << "; the athlete is at x " << athlete().X();
        if (keepGoing) return;
        _player.Release(Key::D);
        _player.Release(Key::LeftShift);
        _world.Step(_timing.standFrames);
    }
    // Walks right until the athlete's x reaches `x`, then lets it stand.
    void WalkTo(float x) { ASSERT_TRUE(_player.WalkTo(x)) << "stuck at x " << athlete().X(); }

    // Runs until time stands still at the unit's next stop point.
    // The player then takes its time to answer; the stop holds meanwhile.
    void UntilStop() {
        ASSERT_TRUE(_player.StepUntil([] { return engine::Time::TimeScale() == 0; }, 200))
            << "no stop in phase " << _tutorial->CurrentTutorialPhase();
        _world.Step(_timing.answerFrames);
        ASSERT_EQ(engine::Time::TimeScale(), 0);
    }
    // The instruction comes, and the player presses the action button as it asks.
    void FollowWithAction(const std::string& expected) {
        UntilStop();
        EXPECT_EQ(Message(), expected);
        _player.Tap(Key::Space);
        _world.Step();
        EXPECT_EQ(engine::Time::TimeScale(), 1);
    }
    // Holds the action button and `direction` through the touch-down into the chained jump; at
    // its stop (phase `chainedPhase`) lets go of both, then flips and opens as asked.
    void ChainedFlip(Key direction, int chainedPhase, const std::string& flipAgain, const std::string& open) {
        _player.Press(direction);
        _player.Press(Key::Space);
        _world.Step();
        UntilStop();
        EXPECT_EQ(_tutorial->CurrentTutorialPhase(), chainedPhase);
        EXPECT_EQ(Message(), WithAction(flipAgain));
        _player.Release(Key::Space);
        _world.Step();
        _player.Release(direction);
        _world.Step();
        _player.Tap(Key::Space);
        FollowWithAction(WithAction(open));
    }
    // Until the completion message shows; the athlete has landed on its feet.
    void UntilCompleted(const std::string& expected) {
        EXPECT_TRUE(_player.StepUntil([&] { return Message() == expected; }, 300))
            << "shows \"" << Message() << "\", the athlete in state " << static_cast<int>(athlete().State())
            << " at x " << athlete().X();
        _world.Step(5);
        EXPECT_EQ(athlete().State(), PlayerState::BackflipStand) << StateName(athlete().State());
        EXPECT_TRUE(PanelShown());
    }

    // Up onto the ledge in front, standing on it at the end.
    void ClimbUp() {
        _player.Tap(Key::W);
        ASSERT_TRUE(_player.StepUntil([&] { return athlete().State() == PlayerState::Stand && athlete().Y() > 2; }, 180))
            << "y " << athlete().Y();
    }

    float XOf(const std::string& object) const { return engine::GameObject::Find(object)->transform().Position().x; }

private:
    Timing _timing;
    engine::test::World _world{"level1"};
    ScriptedPlayer _player;
    Tutorial* _tutorial = nullptr;
};

// A standing backflip taught in three stops; the player presses the action button at each.
void GuidedBackflip(TutorialLesson& lesson, const std::string& prefix) {
    lesson.player().Tap(Key::Space);  // crouch
    for (int step = 1; step <= 3; ++step) lesson.FollowWithAction(WithAction(prefix + std::to_string(step)));
}

// Every guided trick lands however long the player takes at its stops, and after the tricks
// before it: answered at once or after half a second, started after standing a third or half
// a second.
class TutorialPlayTiming : public testing::TestWithParam<Timing> {};

TEST_P(TutorialPlayTiming, ANewPlayerFollowsEveryUnitFromTheFirstToTheEndDialog) {
    TutorialLesson lesson(GetParam());
    ScriptedPlayer& player = lesson.player();
    ASSERT_TRUE(Tutorial::IsTutorialEnabled());

    // Backflip: four presses in rhythm, each asked for at its moment.
    lesson.WalkInto(TutorialType::Backflip);
    EXPECT_EQ(lesson.Message(), WithAction("tutorial_backflip_0"));
    GuidedBackflip(lesson, "tutorial_backflip_");
    lesson.UntilCompleted(Entry("tutorial_backflip_4"));

    // Front flip: jump from a walk, let go of the direction, flip, open.
    lesson.WalkInto(TutorialType::FrontFlip, false, true);
    EXPECT_EQ(lesson.Message(), WithAction("tutorial_front_flip_0"));
    player.Tap(Key::Space);
    player.Release(Key::D);
    lesson.FollowWithAction(WithAction("tutorial_front_flip_1"));
    lesson.FollowWithAction(WithAction("tutorial_front_flip_2"));
    lesson.UntilCompleted(Entry("tutorial_front_flip_3"));

    // Sprint: two quick presses of the run button, then on at a run into the combo.
    lesson.WalkInto(TutorialType::Sprint, true, true);
    EXPECT_EQ(lesson.Message(), engine::Format(Entry("tutorial_sprint"), "Left Shift"));
    player.Release(Key::LeftShift);
    lesson.world().Step(3);
    player.Tap(Key::LeftShift);
    lesson.world().Step(3);
    player.Press(Key::LeftShift);
    ASSERT_TRUE(player.StepUntil([&] { return lesson.athlete().Sprint() > 0; }, 5));

    // Combo: a running front flip, held action and down through the landing, then a backflip.
    lesson.WalkInto(TutorialType::Combo, true, true);
    EXPECT_EQ(lesson.Message(), WithAction("tutorial_combo_0"));
    player.Tap(Key::Space);
    player.Release(Key::D);
    player.Release(Key::LeftShift);
    lesson.FollowWithAction(WithAction("tutorial_combo_1"));
    lesson.UntilStop();
    EXPECT_EQ(lesson.Message(), engine::Format(Entry("tutorial_combo_2"), "S",
                                               "Space"));
    lesson.ChainedFlip(Key::S, 3, "tutorial_combo_4", "tutorial_combo_5");
    lesson.UntilCompleted(Entry("tutorial_combo_6"));

    // The spawn point: set here, and back to it from a little further on.
    lesson.WalkInto(TutorialType::SetSpawn);
    EXPECT_EQ(lesson.Message(), engine::Format(Entry("tutorial_set_spawn"), "F"));
    player.Tap(Key::F);
    const float spawnX = lesson.athlete().X();
    lesson.WalkInto(TutorialType::Respawn);
    EXPECT_EQ(lesson.Message(), engine::Format(Entry("tutorial_respawn"), "R"));
    player.Tap(Key::R);
    lesson.world().Step(30);
    EXPECT_NEAR(lesson.athlete().X(), spawnX, 0.5f);

    // Climbing the step: stop in front of it, then up.
    lesson.WalkInto(TutorialType::Climb);
    EXPECT_EQ(lesson.Message(), engine::Format(Entry("tutorial_climb"), "W"));
    lesson.WalkTo(lesson.XOf("TutorialStepClimbArea") - 0.5f);
    lesson.ClimbUp();

    // The first objective: a guided backflip from its start into its finish.
    lesson.WalkInto(TutorialType::Objective1);
    EXPECT_EQ(lesson.Message(), WithAction("tutorial_objective1_0"));
    GuidedBackflip(lesson, "tutorial_objective1_");
    lesson.UntilCompleted(Entry("tutorial_objective1_4"));

    // Up the ledge.
    lesson.WalkInto(TutorialType::Climb);
    lesson.WalkTo(lesson.XOf("ClimbArea") - 0.5f);
    lesson.ClimbUp();

    // The second objective: a look at it first, then the guided backflip.
    lesson.WalkInto(TutorialType::Objective2);
    EXPECT_EQ(lesson.Message(), engine::Format(Entry("tutorial_objective2_0"), "V",
                                               "Space"));
    player.Tap(Key::V);
    lesson.world().Step(60);
    GuidedBackflip(lesson, "tutorial_objective1_");
    const std::string backToSpawn =
        engine::Format(Entry("tutorial_objective3_7"), "R");
    lesson.UntilCompleted(backToSpawn);

    // Off the ledge into the pool, across it, out onto the bank and on with a front flip.
    player.Press(Key::D);
    ASSERT_TRUE(player.StepUntil([&] { return lesson.athlete().State() == PlayerState::SwimStill; }, 600));
    player.Release(Key::D);
    lesson.world().Step();
    player.Press(Key::D);
    ASSERT_TRUE(player.StepUntil([&] { return lesson.athlete().X() >= lesson.XOf("Water") + 6.5f; }, 900));
    player.Frontflip(true);
    ASSERT_EQ(lesson.athlete().State(), PlayerState::BackflipStand);

    // Past the course's objects to the third objective: a backflip chained into a front flip
    // towards its finish.
    lesson.WalkInto(TutorialType::Objective3);
    EXPECT_EQ(lesson.Message(), engine::Format(Entry("tutorial_objective3_0"), "Space",
                                               "V"));
    player.Tap(Key::Space);
    lesson.FollowWithAction(WithAction("tutorial_objective3_1"));
    lesson.FollowWithAction(WithAction("tutorial_objective3_2"));
    lesson.UntilStop();
    EXPECT_EQ(lesson.Message(), engine::Format(Entry("tutorial_objective3_3"), "D",
                                               "Space"));
    lesson.ChainedFlip(Key::D, 4, "tutorial_objective3_5", "tutorial_objective3_6");
    lesson.UntilCompleted(backToSpawn);

    UIDialog* end = lesson.world().Find<UIDialog>("Canvas/TutorialEndDialog");
    ASSERT_NE(end, nullptr);
    EXPECT_TRUE(player.StepUntil([&] { return end->IsVisible(); }, 90));
}

INSTANTIATE_TEST_SUITE_P(StandAndAnswer, TutorialPlayTiming,
                         testing::Values(Timing{30, 0}, Timing{30, 30}, Timing{20, 0}, Timing{20, 30}),
                         [](const testing::TestParamInfo<Timing>& info) {
                             return "Stand" + std::to_string(info.param.standFrames) + "Answer" +
                                    std::to_string(info.param.answerFrames);
                         });

TEST(TutorialPlay, ATrickThatEndsInACrashIsNotCongratulated) {
    TutorialLesson lesson;
    lesson.WalkInto(TutorialType::FrontFlip);
    for (int phase = 0; phase < 2; ++phase) lesson.tutorial().NextPhase();  // ended without its stops
    ASSERT_EQ(lesson.tutorial().CurrentTutorialState(), TutorialState::Ended);
    const std::string last = lesson.Message();
    lesson.controller().OnLandedWithResult(PlayerResults::Dead);
    EXPECT_EQ(lesson.Message(), last);
    lesson.controller().OnLandedWithResult(PlayerResults::LandingSlopy);
    EXPECT_EQ(lesson.Message(), Entry("tutorial_front_flip_3"));
}

// A restart from the in-game menu, taken while a trick waits at a stop, starts the tutorial
// over: back at the start nothing is taught, and a crouch there stops no time.
TEST(TutorialPlay, ARestartWhileATrickWaitsAtAStopStartsTheTutorialOver) {
    TutorialLesson lesson;
    ScriptedPlayer& player = lesson.player();
    lesson.WalkInto(TutorialType::Backflip);
    player.Tap(Key::Space);  // crouch
    lesson.UntilStop();

    player.Tap(Key::Escape);
    lesson.world().Step(2);
    player.Click("Canvas/GameMenu/RestartButton");
    lesson.world().Step(2);
    player.Choose("GetReadyDialog", ScriptedPlayer::Button::Upper);  // Practice again
    lesson.world().Step(2);
    EXPECT_EQ(lesson.tutorial().CurrentTutorialType(), TutorialType::None);
    EXPECT_FALSE(lesson.PanelShown()) << "still shows \"" << lesson.Message() << "\"";

    player.Tap(Key::Space);  // a crouch at the start, outside every unit
    EXPECT_FALSE(player.StepUntil([] { return engine::Time::TimeScale() == 0; }, 120))
        << "time stopped at the start with \"" << lesson.Message() << "\"";

    lesson.world().Step(120);
    lesson.WalkInto(TutorialType::Backflip);
    EXPECT_EQ(lesson.Message(), WithAction("tutorial_backflip_0"));
    GuidedBackflip(lesson, "tutorial_backflip_");
    lesson.UntilCompleted(Entry("tutorial_backflip_4"));
}

// The mouse that chose practice leaves that button selected; the play keys must not work it.
TEST(TutorialPlay, ThePlayKeysLeaveTheDialogsButtonsAlone) {
    TutorialLesson lesson;
    ScriptedPlayer& player = lesson.player();
    for (Key key : {Key::D, Key::S, Key::W, Key::A, Key::D}) {
        player.Tap(key);
        player.Tap(Key::Space);
        lesson.world().Step(40);
    }
    EXPECT_EQ(engine::EventSystem::Current()->CurrentSelectedGameObject(), nullptr);
    EXPECT_EQ(lesson.world().Find<engine::CanvasGroup>("Canvas/GameMenu")->Alpha(), 0);
    EXPECT_TRUE(lesson.controller().inputActions().Player().Action().Enabled());
}

}  // namespace
}  // namespace game::test
