/*
 * Checks the tutorial's own rules on a small world instead of the full course: which area shows
 * which message, which controls start a unit, at which physics step time stops, and what moves the
 * unit on. TutorialCourse moves trigger boxes onto a standing athlete and sets the held controls
 * directly, so a test can count frames exactly. A typical test enables the tutorial, enters a
 * unit, gives the starting input, steps until the time scale is 0, and answers. Expected texts are
 * built from the same string table and button names as the messages. The last tests leave that
 * fixture and load a scene file or an empty world.
 */
#include "play/Tutorial.h"
#include "play/TutorialUnit.h"
#include "player/TestCourse.h"
#include "services/GameSettings.h"
#include "support/LogCapture.h"
#include "support/TempAssets.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/Text.h"
#include "platform/l10n/Format.h"
#include "platform/l10n/Localization.h"
#include "platform/physics/BoxCollider2D.h"

#include <gtest/gtest.h>

namespace game::test {
namespace {

constexpr float AwayY = 60;  // a unit parked here is far from the athlete

std::string Entry(const std::string& key) { return engine::Localization::Get("Strings", key); }

// The athlete of the test course with a tutorial whose units are trigger boxes built in code.
// Units start parked away from the athlete; Enter and Leave move one onto it and off again.
class TutorialCourse {
public:
    // Each name matters beyond looking the object up: a unit takes its type from how its object's
    // name ends, so "AreaBackflip" teaches the backflip. The names' order gives the indices that
    // Unit, Enter and Leave take.
    explicit TutorialCourse(std::initializer_list<const char*> unitNames) {
        _course.StartAt(TestCourse::FlatX);
        auto* panelObject = engine::GameObject::Create("TutorialPanel");
        _panel = panelObject->AddComponent<engine::CanvasGroup>();
        _text = engine::GameObject::Create("TutorialText")->AddComponent<engine::Text>();
        _infoPoint = engine::GameObject::Create("InfoPoint");
        for (const char* name : unitNames) {
            auto* object = engine::GameObject::Create(name);
            object->transform().SetPosition({TestCourse::FlatX, AwayY, 0});
            auto* box = object->AddComponent<engine::BoxCollider2D>();
            box->SetIsTrigger(true);
            box->SetSize({3, 4});
            _units.push_back(object->AddComponent<TutorialUnit>());
        }
        // As the scene holds it: active at load, with its references set.
        _tutorial = engine::GameObject::Create("Tutorial")->AddComponent<Tutorial>();
        // The references go in after AddComponent but before the first Step, since that first
        // frame already works with them when it switches units, info points and panel off.
        for (TutorialUnit* unit : _units) _tutorial->TutorialUnits.emplace_back(unit);
        // The empty reference in front is deliberate: the tutorial has to skip it and still switch
        // the real info point after it.
        _tutorial->InfoPoints = {engine::Ref<engine::GameObject>(), engine::Ref<engine::GameObject>(_infoPoint)};
        _tutorial->TutorialPanel = _panel;
        _tutorial->TutorialText = _text;
        Step();  // the first frame turns it off
    }
    // The time scale is global and outlives the world. A test that ends or fails at a stop would
    // otherwise leave it at 0, and the next test's frames would advance nothing.
    ~TutorialCourse() { engine::Time::SetTimeScale(1); }

    // What the controller does when tutorial practice starts.
    void EnableTutorial() {
        // The object is activated first and given its player afterwards; tests that switch it off
        // and on again use SetActive alone.
        _tutorial->gameObject().SetActive(true);
        _tutorial->SetPlayer(&player());
    }

    // The unit moves, not the athlete, so the athlete's stance and position stay as they were.
    // Centred at y 1, the 3 by 4 box reaches from y -1 to 3 and 1.5 to either side of x. Two
    // frames pass, so the caller sees the result of the contact.
    void Enter(int unit, float x = TestCourse::FlatX) {
        Unit(unit).transform().SetPosition({x, 1, 0});
        Step(2);
    }
    void Leave(int unit) {
        // Parks the unit at FlatX whatever x it was entered at; the height alone takes it off the
        // athlete.
        Unit(unit).transform().SetPosition({TestCourse::FlatX, AwayY, 0});
        Step(2);
    }

    // Holds exactly the named controls, as the controller's input routing sets them.
    void Hold(bool action, bool left = false, bool right = false, bool up = false, bool down = false) {
        // Writes all five controls, so one left out of the call is let go even if an earlier call
        // held it. This only sets what is held; it does not make the athlete do anything.
        Player& p = player();
        p.SetControllerAction(action);
        p.SetControllerLeft(left);
        p.SetControllerRight(right);
        p.SetControllerUp(up);
        p.SetControllerDown(down);
    }
    void Release() { Hold(false); }
    // A press of the action button as the controller routes it: held, the athlete's Action, released.
    void PressAction() {
        // Unlike Tap, this also calls the athlete's Action, so a real trick starts or goes on.
        // Tests that only care about the unit's own counting use Tap and leave the athlete
        // standing.
        Hold(true);
        player().Action();
        Step();
        Release();
    }
    // Holds the controls for one frame, then lets go.
    void Tap(bool action, bool left = false, bool right = false, bool up = false, bool down = false) {
        Hold(action, left, right, up, down);
        Step();
        Release();
    }

    // Frames until time stops (or `maxFrames` pass); -1 when it never stopped.
    int FramesUntilTimeStops(int maxFrames = 200) {
        // Time is looked at after each step, so the count starts at 1: a stop in the very next
        // frame gives 1. It also gives 1 when time stood still before the call, so answer a stop
        // before counting to the next.
        for (int frame = 1; frame <= maxFrames; ++frame) {
            Step();
            if (engine::Time::TimeScale() == 0) return frame;
        }
        return -1;
    }

    void Step(int frames = 1) { _course.Step(frames); }
    TestCourse& course() { return _course; }
    Player& player() { return _course.player(); }
    Tutorial& tutorial() { return *_tutorial; }
    TutorialUnit& Unit(int index) { return *_units[static_cast<size_t>(index)]; }
    // Not the opposite of PanelHidden: a panel that is faded out but still blocks touches fails
    // both, so each test names the state it means.
    bool PanelShown() const { return _panel->Alpha() == 1 && _panel->BlocksRaycasts() && _panel->Interactable(); }
    bool PanelHidden() const { return _panel->Alpha() == 0 && !_panel->BlocksRaycasts() && !_panel->Interactable(); }
    const std::string& Text() const { return _text->GetText(); }
    engine::GameObject& InfoPoint() { return *_infoPoint; }

private:
    TestCourse _course;
    // These pointers are borrowed from objects living in the course's world. Nothing here deletes
    // them, and they are good only as long as that world and its objects are.
    engine::CanvasGroup* _panel = nullptr;
    engine::Text* _text = nullptr;
    engine::GameObject* _infoPoint = nullptr;
    std::vector<TutorialUnit*> _units;
    Tutorial* _tutorial = nullptr;
};

// Button names are read from the settings, not written out, so the expected texts hold for
// whichever controls the settings currently name.
const GameSettings& Settings() { return *GameSettings::Instance(); }

// Physics steps from the start of `phase` of a unit of `type` to its stop point.
int StopOf(TutorialType type, int phase) { return TutorialUnit::StopPoints(type).at(static_cast<size_t>(phase)); }

// Follows one full cycle. The object's active state is the only switch: turning it on activates
// units and info points and makes the tutorial the units' delegate, and turning it off undoes all
// three.
TEST(Tutorial, IsOffFromTheFirstFrameAndOnOnlyWhileItsObjectIsActive) {
    TutorialCourse t({"AreaBackflip"});
    EXPECT_FALSE(Tutorial::IsTutorialEnabled());
    EXPECT_FALSE(t.Unit(0).gameObject().ActiveSelf());
    EXPECT_FALSE(t.InfoPoint().ActiveSelf());
    EXPECT_TRUE(t.PanelHidden());
    EXPECT_EQ(Tutorial::Instance(), &t.tutorial());

    t.EnableTutorial();
    EXPECT_TRUE(Tutorial::IsTutorialEnabled());
    EXPECT_TRUE(t.Unit(0).gameObject().ActiveSelf());
    EXPECT_EQ(t.Unit(0).Delegate(), &t.tutorial());
    EXPECT_TRUE(t.InfoPoint().ActiveSelf());

    t.tutorial().gameObject().SetActive(false);
    EXPECT_FALSE(Tutorial::IsTutorialEnabled());
    EXPECT_FALSE(t.Unit(0).gameObject().ActiveSelf());
    EXPECT_EQ(t.Unit(0).Delegate(), nullptr);
    EXPECT_FALSE(t.InfoPoint().ActiveSelf());
}

TEST(Tutorial, DisabledUnitsDoNotReactAndComeBackWiredWhenEnabledAgain) {
    TutorialCourse t({"AreaSprint"});
    t.Enter(0);
    EXPECT_EQ(t.Unit(0).State(), TutorialState::None);
    EXPECT_TRUE(t.PanelHidden());

    t.EnableTutorial();
    // The unit still lies on the athlete from the first Enter. Taking it away first makes the
    // later Enter a new entry instead of an overlap that was there all along.
    t.Leave(0);
    t.tutorial().gameObject().SetActive(false);
    // SetPlayer is not called again here, so the units must get their delegate back from the
    // activation alone.
    t.tutorial().gameObject().SetActive(true);
    t.Enter(0);
    EXPECT_EQ(t.Unit(0).State(), TutorialState::Prepare);
    EXPECT_TRUE(t.PanelShown());
    EXPECT_EQ(t.tutorial().CurrentTutorialType(), TutorialType::Sprint);
}

TEST(Tutorial, UnitsWithoutTrickShowTheirIntroductionOnlyWhileTheAthleteIsInside) {
    using ButtonName = std::string (GameSettings::*)() const;
    struct Case {
        const char* name;
        TutorialType type;
        const char* key;
        ButtonName button;
    };
    // Two climb units with different digits stand in the table because a scene can hold several:
    // both endings must give the same type and message.
    const Case cases[] = {
        {"UnitClimb1", TutorialType::Climb, "tutorial_climb", &GameSettings::GetClimbButtonName},
        {"UnitClimb2", TutorialType::Climb, "tutorial_climb", &GameSettings::GetClimbButtonName},
        {"UnitSprint", TutorialType::Sprint, "tutorial_sprint", &GameSettings::GetSprintButtonName},
        {"UnitSetSpawn", TutorialType::SetSpawn, "tutorial_set_spawn", &GameSettings::GetSetSpawnButtonName},
        {"UnitRespawn", TutorialType::Respawn, "tutorial_respawn", &GameSettings::GetRespawnButtonName},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TutorialCourse t({c.name});
        t.EnableTutorial();
        t.Enter(0);
        const std::string button = (Settings().*c.button)();
        EXPECT_EQ(t.tutorial().CurrentTutorialType(), c.type);
        EXPECT_EQ(t.tutorial().CurrentTutorialState(), TutorialState::Prepare);
        EXPECT_TRUE(t.PanelShown());
        EXPECT_EQ(t.Text(), engine::Format(Entry(c.key), button));
        // The comparison above would also pass for a text without a placeholder, as both sides go
        // through Format. This line makes sure the button's name is really in the message.
        EXPECT_NE(t.Text().find(button), std::string::npos);

        // Any input leaves such a unit in Prepare and time running.
        t.Hold(true);
        // Action alone, then action with right, would start other unit types, so sixty frames of
        // each show that these units have nothing to start.
        t.Step(60);
        t.Hold(true, false, true);
        t.Step(60);
        t.Release();
        EXPECT_EQ(t.Unit(0).State(), TutorialState::Prepare);
        EXPECT_EQ(engine::Time::TimeScale(), 1);

        t.Leave(0);
        EXPECT_TRUE(t.PanelHidden());
        EXPECT_EQ(t.Text(), "");
        EXPECT_EQ(t.tutorial().CurrentTutorialType(), TutorialType::None);
        EXPECT_EQ(t.Unit(0).State(), TutorialState::None);
    }
}

TEST(Tutorial, IntroductionsNameTheirButtons) {
    struct Case {
        const char* name;
        TutorialType type;
        std::string (*expected)(const GameSettings&);
    };
    // The expected texts are functions, called only once the course for their case is built, not
    // while the table is filled.
    const Case cases[] = {
        {"Backflip", TutorialType::Backflip,
         [](const GameSettings& s) { return engine::Format(Entry("tutorial_backflip_0"), s.GetActionButtonName()); }},
        {"FrontFlip", TutorialType::FrontFlip,
         [](const GameSettings& s) { return engine::Format(Entry("tutorial_front_flip_0"), s.GetActionButtonName()); }},
        {"Combo", TutorialType::Combo,
         [](const GameSettings& s) { return engine::Format(Entry("tutorial_combo_0"), s.GetActionButtonName()); }},
        {"Objective1", TutorialType::Objective1,
         [](const GameSettings& s) { return engine::Format(Entry("tutorial_objective1_0"), s.GetActionButtonName()); }},
        {"Objective2", TutorialType::Objective2,
         [](const GameSettings& s) {
             // The camera button comes first here and the action button second; Objective3 below
             // takes them the other way round. Swapping the arguments would still format, but name
             // the wrong keys.
             return engine::Format(Entry("tutorial_objective2_0"), s.GetCameraButtonName(), s.GetActionButtonName());
         }},
        {"Objective3", TutorialType::Objective3,
         [](const GameSettings& s) {
             return engine::Format(Entry("tutorial_objective3_0"), s.GetActionButtonName(), s.GetCameraButtonName());
         }},
        // Case-sensitive endings; anything else teaches nothing and shows an empty panel.
        {"Backflips", TutorialType::None, [](const GameSettings&) { return std::string(); }},
        {"frontflip", TutorialType::None, [](const GameSettings&) { return std::string(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TutorialCourse t({c.name});
        t.EnableTutorial();
        t.Enter(0);
        EXPECT_EQ(t.tutorial().CurrentTutorialType(), c.type);
        EXPECT_TRUE(t.PanelShown());
        EXPECT_EQ(t.Text(), c.expected(Settings()));
        // A placeholder without an argument would be left standing on both sides of the comparison
        // above and go unnoticed, so braces are looked for separately.
        EXPECT_EQ(t.Text().find('{'), std::string::npos);
    }
}

TEST(Tutorial, AnObjective1UnitLogsItsSetUp) {
    // The capture has to exist before the course, or a line logged while the units are created or
    // enabled would be missed. The count of 1 also rules out logging again on the next frame.
    engine::test::LogCapture log(engine::LogLevel::Info);
    TutorialCourse t({"Objective1"});
    t.EnableTutorial();
    t.Step();
    EXPECT_EQ(log.Count("Objective1 Tutorial Unit initialized"), 1);
}

TEST(Tutorial, BackflipStopsTimeAtEachStopPointUntilActionAlone) {
    TutorialCourse t({"Backflip"});
    t.EnableTutorial();
    t.Enter(0);
    // Sets the held flag for one frame without calling Action, so the unit runs while the athlete
    // just stands. The stops depend on counted steps, not on how the trick is going.
    t.Tap(true);
    EXPECT_EQ(t.Unit(0).State(), TutorialState::Running);

    for (int phase = 0; phase < 3; ++phase) {
        SCOPED_TRACE(phase);
        // Counting begins with the frame after the one that started or resumed the unit.
        EXPECT_EQ(t.FramesUntilTimeStops(), StopOf(TutorialType::Backflip, phase));
        EXPECT_EQ(t.tutorial().CurrentTutorialPhase(), phase);
        // Message 0 is the introduction, so the stop of phase n shows message n + 1: phase 0 shows
        // tutorial_backflip_1 and phase 2 shows tutorial_backflip_3.
        EXPECT_EQ(t.Text(), engine::Format(Entry("tutorial_backflip_" + std::to_string(phase + 1)),
                                           Settings().GetActionButtonName()));
        EXPECT_TRUE(t.PanelShown());

        // Time waits for exactly action alone.
        t.Step(30);
        // Action with right, action with down, then left alone: an extra direction spoils the
        // answer just as a missing action does, and the phase must not move.
        t.Tap(true, false, true);
        t.Tap(true, false, false, false, true);
        t.Tap(false, true);
        EXPECT_EQ(engine::Time::TimeScale(), 0);
        EXPECT_EQ(t.tutorial().CurrentTutorialPhase(), phase);

        t.Tap(true);
        EXPECT_EQ(engine::Time::TimeScale(), 1);
    }
    // The third answer, given in phase 2, runs out of phases and ends the unit. The 100 frames
    // that follow show that no stop is left to come.
    EXPECT_EQ(t.tutorial().CurrentTutorialState(), TutorialState::Ended);
    EXPECT_EQ(t.FramesUntilTimeStops(100), -1);
}

TEST(Tutorial, TheAthletesBackflipStandsStillAtEachStopUntilThePress) {
    TutorialCourse t({"Backflip"});
    t.EnableTutorial();
    t.Enter(0);
    t.PressAction();
    ASSERT_EQ(t.Unit(0).State(), TutorialState::Running);
    // During the trick the ragdoll carries the body, so its torso is watched rather than the
    // athlete's root.
    const engine::Transform* torso = t.player().transform().Find("Ragdoll/LowerTorso");
    ASSERT_NE(torso, nullptr);
    for (int stop = 0; stop < 3; ++stop) {
        SCOPED_TRACE(stop);
        ASSERT_GT(t.FramesUntilTimeStops(), 0);
        const PlayerState state = t.player().State();
        const engine::Vector3 at = torso->Position();
        // Sixty frames go by with the time scale at 0. The positions are then compared exactly,
        // since even a tiny drift would mean that physics still ran.
        t.Step(60);
        EXPECT_EQ(t.player().State(), state) << StateName(state);
        EXPECT_EQ(torso->Position().x, at.x);
        EXPECT_EQ(torso->Position().y, at.y);
        t.PressAction();
        EXPECT_EQ(engine::Time::TimeScale(), 1);
    }
    ASSERT_EQ(t.Unit(0).State(), TutorialState::Ended);
    // The completion text is set by hand here, as the test does not wait for a landing to be
    // judged.
    t.tutorial().SetCompletedMessage(TutorialType::Backflip);

    // Its body switched back on where it stands is not the athlete walking in again.
    t.player().ResetPlayer();
    t.Step(5);
    ASSERT_TRUE(t.player().Animating()) << StateName(t.player().State());
    EXPECT_EQ(t.Unit(0).State(), TutorialState::Ended);
    EXPECT_EQ(t.Text(), Entry("tutorial_backflip_4"));
    EXPECT_TRUE(t.PanelShown());
    // With the 5 frames above, 365 have passed since the end, which is beyond the 360 that six
    // seconds take at 60 frames a second.
    t.Step(360);
    EXPECT_TRUE(t.PanelHidden());
}

TEST(Tutorial, AnAthleteWhoseBodyComesBackOnElsewhereHasLeft) {
    TutorialCourse t({"Sprint"});
    t.EnableTutorial();
    t.Enter(0);
    t.PressAction();  // the trick takes the animated body out of the physics
    t.Step(5);
    ASSERT_FALSE(t.player().Animating());
    EXPECT_EQ(t.Unit(0).State(), TutorialState::Prepare);

    // The reset puts the body back at ObjectiveX, outside the box. Only then does the unit count
    // the athlete as gone; while the body was merely out of the physics it stayed in Prepare.
    t.player().SetSpawnPointAt(TestCourse::ObjectiveX, 0);
    t.player().ResetPlayer();
    t.Step(3);
    EXPECT_EQ(t.Unit(0).State(), TutorialState::None);
    EXPECT_TRUE(t.PanelHidden());
}

TEST(Tutorial, AnAthleteThatWalksOnHasLeftTheAreaBehindAndKeepsTheNextMessage) {
    TutorialCourse t({"Backflip", "Sprint"});
    t.EnableTutorial();
    t.Enter(0);
    // The boxes are 3 wide, so the first ends at FlatX + 1.5 and the second begins at FlatX + 4.5.
    // The gap keeps them from overlapping, and the athlete has left one before it enters the
    // other.
    t.Unit(1).transform().SetPosition({TestCourse::FlatX + 6, 1, 0});
    // Walking swaps the standing body's collider for another; the one left behind is not the athlete.
    Player& p = t.player();
    // Both calls are needed: the first records right as held, the second sets the athlete walking.
    // The same pair is undone after the walk.
    p.SetControllerRight(true);
    p.MoveRight();
    ASSERT_TRUE(t.course().StepUntil([&] { return p.X() > TestCourse::FlatX + 6; }, 300));
    p.SetControllerRight(false);
    p.StopMoving();
    t.Step(30);
    // The first unit must have let go without clearing the second one's message, which a leaving
    // reported too late would do.
    EXPECT_EQ(t.Unit(0).State(), TutorialState::None);
    EXPECT_EQ(t.tutorial().CurrentTutorialType(), TutorialType::Sprint);
    EXPECT_EQ(t.Text(), engine::Format(Entry("tutorial_sprint"), Settings().GetSprintButtonName()));
    EXPECT_TRUE(t.PanelShown());
}

TEST(Tutorial, AButtonStillHeldAtTheStopPointCountsAtOnce) {
    TutorialCourse t({"Backflip"});
    t.EnableTutorial();
    t.Enter(0);
    t.Hold(true);
    // For a stop at step N, frame 1 starts the unit and frames 2 to N count N - 1 steps. The one
    // Step further down is frame N + 1: it reaches the stop and, with action held, answers it in
    // the same frame, so time is running again when the test looks.
    t.Step(StopOf(TutorialType::Backflip, 0));  // the first frame starts the unit
    EXPECT_EQ(t.tutorial().CurrentTutorialPhase(), 0);
    t.Step();
    EXPECT_EQ(t.tutorial().CurrentTutorialPhase(), 1);
    EXPECT_EQ(engine::Time::TimeScale(), 1);
    t.Release();
}

TEST(Tutorial, StartInputsPerUnitType) {
    struct Case {
        const char* name;
        bool action, left, right, up, down;
        float sprint;
        bool starts;
    };
    // Backflip and the objectives want action with no direction. FrontFlip wants action with left
    // or right, or with a sprint above zero, as in the 0.5 row. Combo wants action with right, and
    // left held as well spoils it. Up spoils a start even when the direction is correct.
    const Case cases[] = {
        {"Backflip", true, false, false, false, false, 0, true},
        {"Backflip", true, false, true, false, false, 0, false},
        {"Backflip", true, true, false, false, false, 0, false},
        {"Backflip", false, false, false, false, false, 0, false},
        {"Backflip", true, false, false, true, false, 0, false},
        {"FrontFlip", true, false, true, false, false, 0, true},
        {"FrontFlip", true, true, false, false, false, 0, true},
        {"FrontFlip", true, false, false, false, false, 0.5f, true},
        {"FrontFlip", true, false, false, false, false, 0, false},
        {"FrontFlip", true, false, true, true, false, 0, false},
        {"Combo", true, false, true, false, false, 0, true},
        {"Combo", true, true, true, false, false, 0, false},
        {"Combo", true, false, false, false, false, 0, false},
        {"Combo", true, false, true, true, false, 0, false},
        {"Objective1", true, false, false, false, false, 0, true},
        {"Objective2", true, false, true, false, false, 0, false},
        {"Objective3", true, false, false, false, false, 0, true},
        {"Objective3", true, false, false, false, true, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.name << " action " << c.action << " left " << c.left << " right "
                                        << c.right << " up " << c.up << " down " << c.down << " sprint " << c.sprint);
        TutorialCourse t({c.name});
        t.EnableTutorial();
        t.Enter(0);
        t.Hold(c.action, c.left, c.right, c.up, c.down);
        t.player().SetSprint(c.sprint);
        // Called directly, with no frame between setting the controls and the check, so the
        // athlete's own update cannot change the sprint value the case has just set.
        t.Unit(0).NextPhaseForPlayer(t.player());  // the frame check alone
        t.Release();
        t.player().SetSprint(0);
        EXPECT_EQ(t.Unit(0).State(), c.starts ? TutorialState::Running : TutorialState::Prepare);
    }
}

TEST(Tutorial, ComboWaitsForActionAndDownThenSkipsItsSilentPhaseByNextPhase) {
    TutorialCourse t({"Combo"});
    t.EnableTutorial();
    t.Enter(0);
    t.Tap(true, false, true);
    ASSERT_EQ(t.Unit(0).State(), TutorialState::Running);

    EXPECT_EQ(t.FramesUntilTimeStops(), StopOf(TutorialType::Combo, 0));
    t.Tap(true);
    EXPECT_EQ(t.tutorial().CurrentTutorialPhase(), 1);

    EXPECT_EQ(t.FramesUntilTimeStops(), StopOf(TutorialType::Combo, 1));
    EXPECT_EQ(t.Text(), engine::Format(Entry("tutorial_combo_2"), Settings().GetDownButtonName(),
                                       Settings().GetActionButtonName()));
    t.Tap(true);  // action alone is not enough here
    EXPECT_EQ(engine::Time::TimeScale(), 0);
    t.Tap(true, false, false, false, true);
    EXPECT_EQ(engine::Time::TimeScale(), 1);
    EXPECT_EQ(t.tutorial().CurrentTutorialPhase(), 2);

    // Phase 2 has no stop point and no input moves it on.
    t.Hold(true);
    EXPECT_EQ(t.FramesUntilTimeStops(100), -1);
    t.Release();
    EXPECT_EQ(t.tutorial().CurrentTutorialPhase(), 2);
    // Only a call from outside gets past this phase; in play it marks the moment when the chained
    // jump begins.
    t.tutorial().NextPhase();
    EXPECT_EQ(t.tutorial().CurrentTutorialPhase(), 3);
    EXPECT_EQ(engine::Time::TimeScale(), 1);

    // The count begins anew at NextPhase. The 100 frames spent in the silent phase do not bring
    // this stop any nearer.
    EXPECT_EQ(t.FramesUntilTimeStops(), StopOf(TutorialType::Combo, 3));
    EXPECT_EQ(t.Text(), engine::Format(Entry("tutorial_combo_4"), Settings().GetActionButtonName()));
    t.Tap(true);
    EXPECT_EQ(t.FramesUntilTimeStops(), StopOf(TutorialType::Combo, 4));
    EXPECT_EQ(t.Text(), engine::Format(Entry("tutorial_combo_5"), Settings().GetActionButtonName()));
    t.Tap(true);
    EXPECT_EQ(t.tutorial().CurrentTutorialState(), TutorialState::Ended);
}

TEST(Tutorial, Objective3WaitsForActionAndRightAtItsThirdStop) {
    TutorialCourse t({"Objective3"});
    t.EnableTutorial();
    t.Enter(0);
    t.Tap(true);
    EXPECT_EQ(t.FramesUntilTimeStops(), StopOf(TutorialType::Objective3, 0));
    t.Tap(true);
    EXPECT_EQ(t.FramesUntilTimeStops(), StopOf(TutorialType::Objective3, 1));
    t.Tap(true);
    EXPECT_EQ(t.FramesUntilTimeStops(), StopOf(TutorialType::Objective3, 2));
    EXPECT_EQ(t.Text(), engine::Format(Entry("tutorial_objective3_3"), Settings().GetRightButtonName(),
                                       Settings().GetActionButtonName()));
    // Action alone was the right answer at the two stops before; here it must leave time standing
    // until right is held with it.
    t.Tap(true);
    EXPECT_EQ(engine::Time::TimeScale(), 0);
    t.Tap(true, false, true);
    EXPECT_EQ(engine::Time::TimeScale(), 1);
    EXPECT_EQ(t.tutorial().CurrentTutorialPhase(), 3);
}

TEST(Tutorial, ThePanelClosesSixSecondsAfterTheEnd) {
    TutorialCourse t({"FrontFlip"});
    t.EnableTutorial();
    t.Enter(0);
    t.Tap(true, false, true);
    for (int stop = 0; stop < 2; ++stop) {
        ASSERT_GT(t.FramesUntilTimeStops(), 0);
        t.Tap(true);
    }
    ASSERT_EQ(t.tutorial().CurrentTutorialState(), TutorialState::Ended);
    t.tutorial().SetCompletedMessage(TutorialType::FrontFlip);
    EXPECT_EQ(t.Text(), Entry("tutorial_front_flip_3"));

    // 1 + 355 gives 356 frames, still short of 360; the 5 further down make 361. The checks sit
    // close on both sides of the limit, so a change of the delay by a few frames shows up.
    t.Step(355);  // the frame that ended it took one step already
    EXPECT_TRUE(t.PanelShown());
    EXPECT_EQ(t.tutorial().CurrentTutorialType(), TutorialType::FrontFlip);
    t.Step(5);
    EXPECT_TRUE(t.PanelHidden());
    EXPECT_EQ(t.tutorial().CurrentTutorialType(), TutorialType::None);
    // The box still lies on the athlete, so it is the delay and not a leaving that puts the unit
    // back to None.
    EXPECT_EQ(t.Unit(0).State(), TutorialState::None);
}

TEST(Tutorial, LeavingWhileRunningKeepsTheUnitGoingAndWhileEndedHidesThePanel) {
    TutorialCourse t({"Backflip"});
    t.EnableTutorial();
    t.Enter(0);
    t.Tap(true);
    // The stop points and their messages go on without the athlete inside, because a trick may
    // well carry it out of the area before it is finished.
    t.Leave(0);
    EXPECT_EQ(t.Unit(0).State(), TutorialState::Running);
    EXPECT_TRUE(t.PanelShown());
    for (int stop = 0; stop < 3; ++stop) {
        ASSERT_GT(t.FramesUntilTimeStops(), 0);
        EXPECT_EQ(t.Text(), engine::Format(Entry("tutorial_backflip_" + std::to_string(stop + 1)),
                                           Settings().GetActionButtonName()));
        t.Tap(true);
    }
    ASSERT_EQ(t.Unit(0).State(), TutorialState::Ended);

    // A new entry prepares an ended unit again, so the lesson can be repeated.
    t.Enter(0);
    EXPECT_EQ(t.Unit(0).State(), TutorialState::Prepare);
    t.Tap(true);
    t.Leave(0);
    ASSERT_EQ(t.Unit(0).State(), TutorialState::Running);
    // Ended by the controller's NextPhase calls, then the athlete leaves.
    t.tutorial().NextPhase();
    t.tutorial().NextPhase();
    t.tutorial().NextPhase();
    ASSERT_EQ(t.Unit(0).State(), TutorialState::Ended);
    // The unit was parked away while it ran, so it has to be put back on the athlete before there
    // is anything to leave.
    t.Enter(0);
    t.Leave(0);
    EXPECT_TRUE(t.PanelHidden());
    EXPECT_EQ(t.tutorial().CurrentTutorialType(), TutorialType::None);
}

TEST(Tutorial, ReenteringARunningUnitRestartsItWithoutTouchingTime) {
    TutorialCourse t({"Backflip"});
    t.EnableTutorial();
    t.Enter(0);
    t.Tap(true);
    ASSERT_EQ(t.FramesUntilTimeStops(), StopOf(TutorialType::Backflip, 0));
    t.Tap(true);
    t.Step(10);
    ASSERT_EQ(t.tutorial().CurrentTutorialPhase(), 1);

    // Leaves in the middle of phase 1, ten steps after the first answer, so both a phase and a
    // part of a count are there to be thrown away.
    t.Leave(0);
    t.Enter(0);
    EXPECT_EQ(t.Unit(0).State(), TutorialState::Prepare);
    EXPECT_EQ(t.tutorial().CurrentTutorialPhase(), 0);
    EXPECT_EQ(engine::Time::TimeScale(), 1);
    t.Tap(true);
    // The full number of steps is needed again, which shows that the steps counted before the
    // restart were dropped along with the phase.
    EXPECT_EQ(t.FramesUntilTimeStops(), StopOf(TutorialType::Backflip, 0));
}

TEST(Tutorial, LeavingAnOverlappedAreaDropsTheCurrentUnitOfTheOther) {
    TutorialCourse t({"Sprint", "Backflip"});
    t.EnableTutorial();
    t.Enter(0);
    // Unit 0 stays on the athlete, so both areas overlap now and the one entered last becomes the
    // current unit.
    t.Enter(1);
    EXPECT_EQ(t.tutorial().CurrentTutorialType(), TutorialType::Backflip);
    t.Leave(0);
    EXPECT_TRUE(t.PanelHidden());
    EXPECT_EQ(t.tutorial().CurrentTutorialType(), TutorialType::None);
    EXPECT_EQ(t.Unit(1).State(), TutorialState::Prepare);
    // Without a current unit nothing drives the second one.
    t.Tap(true);
    EXPECT_EQ(t.Unit(1).State(), TutorialState::Prepare);
}

TEST(Tutorial, NoInputIsTakenWhileTheAthletePullsItselfUp) {
    TutorialCourse t({"Backflip"});
    t.EnableTutorial();
    t.player().SetSpawnPointAt(TestCourse::BelowLedgeX, 0);
    t.player().ResetPlayer();
    t.Step(30);
    // Big enough to hold the athlete all the way up the ledge.
    t.Unit(0).GetComponent<engine::BoxCollider2D>()->SetSize({6, 12});
    // Centred at y 1, the 12 high box reaches from y -5 to 7, and 3 to either side of x, so no
    // part of the climb can count as walking out.
    t.Enter(0, TestCourse::BelowLedgeX);
    ASSERT_TRUE(t.player().JumpAndHang());
    // Gives up after 60 frames, so a climb that never reaches the pull ends in the failed state
    // check below instead of hanging the test.
    int frames = 0;
    while (t.player().State() != PlayerState::ClimbPull && frames++ < 60) t.Step();
    ASSERT_EQ(t.player().State(), PlayerState::ClimbPull);
    // The pull switches the athlete's capsules off: that is no leaving.
    ASSERT_EQ(t.Unit(0).State(), TutorialState::Prepare);

    t.Hold(true);
    // Action alone would start a backflip unit in any ordinary stance. The false result and the
    // unchanged state show that the pull itself blocks it.
    EXPECT_FALSE(t.Unit(0).NextPhaseForPlayer(t.player()));
    EXPECT_EQ(t.Unit(0).State(), TutorialState::Prepare);
    t.Release();
}

TEST(Tutorial, CompletionMessages) {
    struct Case {
        TutorialType type;
        std::string expected;
    };
    // Neither units nor EnableTutorial are needed: the completion text goes straight to the text
    // component, and the panel stays hidden as it is not opened by it.
    TutorialCourse t({});
    const Case cases[] = {
        {TutorialType::Backflip, Entry("tutorial_backflip_4")},
        {TutorialType::FrontFlip, Entry("tutorial_front_flip_3")},
        {TutorialType::Combo, Entry("tutorial_combo_6")},
        {TutorialType::Objective1, Entry("tutorial_objective1_4")},
        {TutorialType::Objective2, engine::Format(Entry("tutorial_objective3_7"), Settings().GetRespawnButtonName())},
        {TutorialType::Objective3, engine::Format(Entry("tutorial_objective3_7"), Settings().GetRespawnButtonName())},
        {TutorialType::Climb, "kept"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // Put back before each case, so a case cannot pass on the text the one before it left;
        // Objective2 and Objective3 expect the same words. For Climb, which has no completion
        // message, it shows that nothing was written.
        t.tutorial().TutorialText->SetText("kept");
        t.tutorial().SetCompletedMessage(c.type);
        EXPECT_EQ(t.Text(), c.expected);
        EXPECT_TRUE(t.PanelHidden());
    }
}

TEST(Tutorial, ASceneFileWiresItsUnitsInfoPointsAndPanel) {
    // Has to be there, with its scene written, before the World below loads that scene by name.
    engine::test::TempAssets assets;
    assets.Write("scenes/tutorial_fixture.json", R"({"objects": [
        {"name": "Tutorial", "components": [{"type": "Tutorial",
            "TutorialUnits": [{"ref": "Units/UnitBackflip"}, {"ref": "Units/UnitClimb2"}],
            "InfoPoints": [{"ref": "InfoPoint"}], "TutorialPanel": {"ref": "Panel"}, "TutorialText": {"ref": "Panel/Text"}}]},
        {"name": "Units", "children": [
            {"name": "UnitBackflip", "components": [{"type": "BoxCollider2D", "isTrigger": true, "size": [3, 4]},
                                                    {"type": "TutorialUnit"}]},
            {"name": "UnitClimb2", "position": [10, 0, 0],
             "components": [{"type": "BoxCollider2D", "isTrigger": true, "size": [3, 4]}, {"type": "TutorialUnit"}]}]},
        {"name": "InfoPoint"},
        {"name": "Panel", "components": [{"type": "CanvasGroup"}], "children": [{"name": "Text", "components": [{"type": "Text"}]}]}
    ]})");
    engine::test::World world("tutorial_fixture");
    world.Step();
    auto* tutorial = Tutorial::Instance();
    auto* panel = world.Find<engine::CanvasGroup>("Panel");
    ASSERT_TRUE(tutorial && panel);
    EXPECT_FALSE(Tutorial::IsTutorialEnabled());
    EXPECT_FALSE(tutorial->gameObject().ActiveSelf());
    EXPECT_EQ(panel->Alpha(), 0);
    // Find passes over inactive objects, so null here means switched off, not missing: the same
    // path is found again once the tutorial is active.
    EXPECT_EQ(engine::GameObject::Find("InfoPoint"), nullptr);
    EXPECT_EQ(engine::GameObject::Find("Units/UnitBackflip"), nullptr);

    tutorial->gameObject().SetActive(true);
    world.Step();
    auto* backflip = world.Find<TutorialUnit>("Units/UnitBackflip");
    auto* climb = world.Find<TutorialUnit>("Units/UnitClimb2");
    ASSERT_TRUE(backflip && climb);
    EXPECT_EQ(backflip->Type(), TutorialType::Backflip);
    EXPECT_EQ(climb->Type(), TutorialType::Climb);
    // The delegate shows that the scene's references were resolved to the real units, not just
    // that objects with those names exist.
    EXPECT_EQ(climb->Delegate(), tutorial);
    EXPECT_NE(engine::GameObject::Find("InfoPoint"), nullptr);
}

TEST(Tutorial, InstanceMakesATutorialWhenTheSceneHasNone) {
    engine::test::World world;
    Tutorial* tutorial = Tutorial::Instance();
    ASSERT_NE(tutorial, nullptr);
    EXPECT_EQ(tutorial->gameObject().Name(), "Tutorial");
    EXPECT_EQ(Tutorial::Instance(), tutorial);
    world.Step(2);  // without panel, text or units
    EXPECT_FALSE(Tutorial::IsTutorialEnabled());
    EXPECT_EQ(tutorial->CurrentTutorialState(), TutorialState::None);
    // With no text to write to and no current unit to move on, both calls must simply do nothing.
    tutorial->SetCompletedMessage(TutorialType::Backflip);
    tutorial->NextPhase();

    // A second tutorial in the scene removes itself.
    auto* second = engine::GameObject::Create("Tutorial2")->AddComponent<Tutorial>();
    // The duplicate is gone only after a frame has passed, and its pointer must not be used from
    // then on. The first tutorial stays the instance.
    world.Step();
    EXPECT_EQ(Tutorial::Instance(), tutorial);
    EXPECT_EQ(engine::GameObject::Find("Tutorial2"), nullptr);
    (void)second;
}

}  // namespace
}  // namespace game::test
